/*
 * Maps a mission type to a fixed two-line title and a float to short text, keeping no state
 * between calls.
 */
#include "race_screens/MissionText.h"

#include <cstdio>

namespace hl {

const char* MissionTitle(SecondaryMissionType type) {
  switch (type) {
    case SecondaryMissionType::CoinsCollection:
      return "COINS\nCOLLECT";
    case SecondaryMissionType::RampJumps:
      return "RAMP\nJUMP";
    case SecondaryMissionType::DestroyHurdle:
      return "HURDLES\nDESTROYED";
    case SecondaryMissionType::DestroyOpponent:
      return "CARS\nDESTROYED";
    case SecondaryMissionType::SpeedDemon:
      return "SPEED\nDEMON";
    // StuntsPerformed shares None's null result, so test the pointer before making a string of it.
    case SecondaryMissionType::None:
    case SecondaryMissionType::StuntsPerformed:
      break;
  }
  return nullptr;
}

std::string GeneralNumber(float value) {
  char text[32];
  // %g drops trailing zeros, so 12.50 reads "12.5".
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

}  // namespace hl
