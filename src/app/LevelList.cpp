#include "app/LevelList.h"

#include <cstdio>

#include "content/RaceRun.h"
#include "content/tracks/TrackPrefabs.h"
#include "progress/ModeCatalog.h"
#include "progress/Mode_SO.h"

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
  // The list has just registered the layouts: one it refused is named as such, its reason logged above.
  const std::string levelText = colon == std::string::npos ? "" : race.substr(colon + 1);
  for (int level = 1; level <= static_cast<int>(mode->Races.size()); ++level) {
    if (std::to_string(level) != levelText) continue;
    if (TrackPrefabs::Refusal(mode->Races[static_cast<std::size_t>(level - 1)].race.key))
      return "--race: " + race + " cannot be raced: its race layout was refused";
  }
  return "--race: " + std::string(mode->Name()) + " has no playable level '" + race.substr(colon + 1) +
         "' (1 to " + std::to_string(mode->TotalLevels) + ")";
}

}  // namespace hl
