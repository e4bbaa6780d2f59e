#pragma once
// Clips everything under this rectangle to it: children are neither drawn nor touched outside it. A scroll
// view's viewport carries one.
#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace hl {

class RectMask2D : public Component {
 public:
  Rect ScreenRect() const;  // the clip rectangle in screen pixels (bounds, if rotated)
};

}  // namespace hl
