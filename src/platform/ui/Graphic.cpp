/*
 * Works out the drawn colour on each call, folding the group alpha into a copy so that color and
 * tint stay unchanged.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace hl {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Color Graphic::EffectiveColor() const {
  Color c = color * tint;
  c.a *= CanvasGroup::For(*gameObject()).alpha;
  return c;
}

}  // namespace hl
