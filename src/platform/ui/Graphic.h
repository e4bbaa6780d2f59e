#pragma once
// Something drawn in a rectangle of the interface: the base of Image and Text. It can be the target that a
// touch lands on (raycastTarget). A button that uses it as its target graphic sets `tint` to the colour of
// its state (normal, pressed, disabled); the renderer draws EffectiveColor().
#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"

namespace hl {

class RectTransform;

class Graphic : public Component {
 public:
  Color color = Colors::White;
  bool raycastTarget = true;
  Color tint = Colors::White;

  RectTransform* rectTransform() const;
  void SetAlpha(float a) { color.a = a; }
  // color x tint, with the alpha of the enclosing canvas groups folded in.
  Color EffectiveColor() const;
};

}  // namespace hl
