#pragma once
// One finger on the screen as the game reads it for one frame.
#include "platform/core/MathUtil.h"

namespace hl {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = -1;
  Vector2 position{0.0f};       // pixels, origin at the bottom-left corner of the screen
  Vector2 deltaPosition{0.0f};  // movement since the previous frame, pixels
  TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace hl
