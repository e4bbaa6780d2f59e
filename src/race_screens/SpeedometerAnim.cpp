/*
 * Plays a scripted dial sweep: one coroutine issues timed targets and the tweens make the motion
 * between them. StartAnimation raises isPressed and the sweep's closing ResetDial lowers it, so
 * the flag covers the whole run. Enabling the component goes through the same reset.
 */
#include "race_screens/SpeedometerAnim.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hl {

namespace {
constexpr float kRestNeedle = -254.0f;  // degrees about the needle's local Z
constexpr float kSnap = 0.01f;
constexpr float kFillSeconds = 0.5f;
// Shorter than kStepSeconds, so the needle arrives 0.1 s before the next target is set.
constexpr float kNeedleSeconds = 0.4f;
constexpr float kStepSeconds = 0.5f;
}  // namespace

void SpeedometerAnim::OnEnable() { ResetDial(); }

void SpeedometerAnim::ResetDial() {
  isPressed = false;
  if (needleObj) Tweens::LocalRotate(*needleObj, {0.0f, 0.0f, kRestNeedle}, kSnap, RotateMode::FastBeyond360);
  if (filler_img) Tweens::Fill(*filler_img, 0.0f, kSnap);
  if (speed_text) speed_text->text = "000";
}

void SpeedometerAnim::Step(float fill, float needle) {
  if (filler_img) Tweens::Fill(*filler_img, fill, kFillSeconds);
  if (needleObj)
    Tweens::LocalRotate(*needleObj, {0.0f, 0.0f, needle}, kNeedleSeconds, RotateMode::FastBeyond360);
}

void SpeedometerAnim::StartAnimation() {
  // An inactive object is turned away before isPressed is raised, since only the sweep or a reset
  // lowers it.
  if (isPressed || !gameObject()->activeInHierarchy()) return;
  isPressed = true;
  StartCoroutine(Sweep());
}

// Full, half, full again: two blips of the throttle.
Routine SpeedometerAnim::Sweep() {
  co_await Wait(0.1f);
  Step(1.0f, -430.0f);
  co_await Wait(kStepSeconds);
  Step(0.5f, 10.0f);
  co_await Wait(kStepSeconds);
  Step(1.0f, -430.0f);
  co_await Wait(kStepSeconds);
  ResetDial();
}

}  // namespace hl
