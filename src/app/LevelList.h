#pragma once
// The levels a player can race, named MODE:LEVEL as --race takes them.
#include <string>
#include <vector>

namespace hl {

class ModeCatalog;

std::vector<std::string> PlayableLevels(const ModeCatalog& modes);
// Prints one MODE:LEVEL a line; returns the exit status.
int PrintLevelList();
// Empty when `race` names a playable level, otherwise why not.
std::string CheckRaceOption(const std::string& race);

}  // namespace hl
