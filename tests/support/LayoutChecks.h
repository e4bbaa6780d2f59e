#pragma once
// What the layout tests of the screens check a rectangle against: another one, the screen, and the window
// shapes they are run at.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

namespace hl::testing {

inline bool Overlap(const Rect& a, const Rect& b) { return a.Overlaps(b); }
// With half a unit of slack for rounding at the edges.
inline bool Inside(const Rect& inner, const Rect& outer) {
  const float slack = 0.5f;
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}
inline Rect ScreenRect(const Component& c) {
  return c.gameObject()->GetComponent<RectTransform>()->ScreenRect();
}

struct ScreenSize {
  int width, height;
};

}  // namespace hl::testing
