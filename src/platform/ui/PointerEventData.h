#pragma once
// What the interface event system tells a widget about one finger (or the mouse acting as one).
#include "platform/core/MathUtil.h"

namespace hl {

struct PointerEventData {
  int pointerId = 0;            // the finger id
  Vector2 position{0.0f};       // screen pixels, origin bottom-left
  Vector2 pressPosition{0.0f};  // where the finger came down
  Vector2 delta{0.0f};          // movement since the last frame, pixels
};

}  // namespace hl
