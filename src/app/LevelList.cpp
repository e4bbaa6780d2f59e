#include "app/LevelList.h"

#include <cstdio>

#include "content/RaceRun.h"
#include "progress/ModeCatalog.h"

namespace hl {

std::vector<std::string> PlayableLevels(const ModeCatalog& modes) { return ListPlayableLevels(modes); }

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
  // The full check (a known mode, a level with a registered layout) runs again in the game; here the list
  // of playable levels answers it before any engine exists.
  for (const std::string& level : ListPlayableLevels(modes))
    if (level == race) return {};
  std::size_t colon = race.find(':');
  const Mode_SO* mode = modes.Find(race.substr(0, colon));
  if (!mode) return "--race: no mode called '" + race.substr(0, colon) + "'";
  return "--race: " + std::string(mode->Name()) + " has no playable level '" + race.substr(colon + 1) + "' (1 to " +
         std::to_string(mode->TotalLevels) + ")";
}

}  // namespace hl
