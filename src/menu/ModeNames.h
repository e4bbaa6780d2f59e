#pragma once
// The names the menus show for the four game modes.
#include "progress/ModeEnums.h"

namespace hl {

inline const char* ModeDisplayName(ModeType type) {
  switch (type) {
    case ModeType::Classic:
      return "CLASSIC";
    case ModeType::MegaRamp:
      return "MEGA RAMP";
    case ModeType::Arcade:
      return "ARCADE";
    case ModeType::ImpossibleTracks:
      return "IMPOSSIBLE TRACKS";
  }
  return "";
}

}  // namespace hl
