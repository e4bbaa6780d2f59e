#include "app/LevelList.h"

#include <charconv>
#include <cstdio>

#include "progress/ModeCatalog.h"

namespace hl {

std::vector<std::string> PlayableLevels(const ModeCatalog& modes) {
  std::vector<std::string> out;
  for (const auto& mode : modes.Modes()) {
    if (!mode) continue;
    for (int level = 1; level <= mode->TotalLevels; ++level)
      out.push_back(std::string(mode->Name()) + ":" + std::to_string(level));
  }
  return out;
}

int PrintLevelList() {
  ModeCatalog modes;
  std::string error;
  if (!modes.LoadDefault(&error)) {
    std::fprintf(stderr, "hoverline: %s\n", error.c_str());
    return 1;
  }
  for (const std::string& level : PlayableLevels(modes)) std::printf("%s\n", level.c_str());
  return 0;
}

std::string CheckRaceOption(const std::string& race) {
  ModeCatalog modes;
  std::string error;
  if (!modes.LoadDefault(&error)) return error;
  std::size_t colon = race.find(':');
  std::string modeName = race.substr(0, colon);
  std::string levelText = race.substr(colon + 1);
  const Mode_SO* mode = modes.Find(modeName);
  if (!mode) return "--race: no mode called '" + modeName + "'";
  int level = 0;
  auto [end, ec] = std::from_chars(levelText.data(), levelText.data() + levelText.size(), level);
  if (ec != std::errc() || end != levelText.data() + levelText.size() || level < 1 || level > mode->TotalLevels)
    return "--race: " + modeName + " has levels 1 to " + std::to_string(mode->TotalLevels) + ", not '" +
           levelText + "'";
  return "--race: the race scene is not built yet";
}

}  // namespace hl
