#pragma once
// A small entrance effect for an interface rectangle: when enabled it can set the rectangle's edges, flatten
// its scale for a moment and set its image's opacity, for an animation to carry on from.
#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"

namespace hl {

class RectTransform;

class StartAnimation : public Component {
 public:
  RectTransform* anim = nullptr;
  Vector2 offsetMax_val{0.0f};
  Vector2 offsetMin_val{0.0f};
  Vector2 startScale_val{1.0f};
  float startFade_val = 1.0f;
  bool isMove = false;
  bool isScale = false;
  bool isFade = false;

  void ResetScale();

  void OnEnable() override;
};

}  // namespace hl
