/*
 * Takes the clip rectangle from the RectTransform on the same object, or an empty one without it.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace hl {

Rect RectMask2D::ScreenRect() const {
  const RectTransform* rt = GetComponent<RectTransform>();
  return rt ? rt->ScreenRect() : Rect{};
}

}  // namespace hl
