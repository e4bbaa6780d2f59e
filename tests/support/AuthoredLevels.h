#pragma once
// Every level the authored modes list, as "Mode:level", read without an engine so that the list is known
// when parameterised tests register.
#include <string>
#include <vector>

#include "progress/ModeCatalog.h"

namespace hl::testing {

inline std::vector<std::string> AuthoredLevels() {
  ModeCatalog modes;
  std::vector<std::string> out;
  if (!modes.LoadDefault()) return out;
  for (const auto& mode : modes.Modes()) {
    if (!mode) continue;
    for (int level = 1; level <= mode->TotalLevels; ++level)
      out.push_back(std::string(mode->Name()) + ":" + std::to_string(level));
  }
  return out;
}

// A test name for a level: "Arcade:3" becomes "Arcade_3".
inline std::string LevelTestName(std::string level) {
  const auto colon = level.find(':');
  if (colon != std::string::npos) level.replace(colon, 1, "_");
  return level;
}

}  // namespace hl::testing
