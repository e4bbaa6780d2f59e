/*
 * Enabling puts the rectangle into its starting look, with isMove, isScale and isFade each
 * switching on one part; without a rectangle nothing happens.
 */
#include "cameras/StartAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace hl {

namespace {
constexpr float kSnap = 0.01f;
}  // namespace

void StartAnimation::ResetScale() {
  if (isScale && anim) Tweens::Scale(anim->transform(), {startScale_val.x, startScale_val.y, 0.0f}, kSnap);
}

void StartAnimation::OnEnable() {
  if (!anim) return;
  if (isMove) {
    anim->SetOffsetMax(offsetMax_val);
    // The lower-left values are entered with the opposite sign: (10, 20) becomes an offset of
    // (-10, -20).
    anim->SetOffsetMin(-offsetMin_val);
  }
  ResetScale();
  if (isFade) {
    if (Image* image = anim->GetComponent<Image>()) image->color.a = startFade_val;
  }
}

}  // namespace hl
