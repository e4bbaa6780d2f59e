#pragma once
// The look of a mode card: one for a mode the player can enter, one for a locked mode.
#include <string>

#include "platform/core/MathUtil.h"

namespace hl {

struct ModeActivity {
  Color LabelColor{1.0f, 1.0f, 1.0f, 1.0f};  // of the title and the percentage
  std::string ProgressBGSprite;
  std::string ModeProgressStatus;  // shown in the card's status text
  std::string ModeUnlockStatus;    // shown in the card's select text
};

}  // namespace hl
