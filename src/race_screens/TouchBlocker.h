#pragma once
// A panel shown over the screen to keep touches from reaching what lies under it. It has no behaviour of
// its own: its full-screen image takes the touches.
#include "platform/core/Component.h"

namespace hl {

class TouchBlocker : public Component {};

}  // namespace hl
