/*
 * Turns a value into a bar fill and a knob angle, and after a pause set in OnEnable lets Update
 * raise the shown value by elapsed time until it has passed the target.
 */
#include "race_screens/FillAmount_slider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

namespace hl {

namespace {
constexpr float kClimbDelay = 0.2f;
}  // namespace

void FillAmount_slider::ShowValue(float i) {
  // An input of 50 gives a fill of 0.25, a quarter circle, and turns the knob to -90 degrees.
  const float fill = i / 100.0f * 180.0f / 360.0f;
  if (_bar) _bar->SetFillAmount(fill);
  if (!_button) return;
  const bool shown = oldValue >= 0.1f;
  _button->gameObject()->SetActive(shown);
  if (shown) _button->SetLocalEulerAngles({0.0f, 0.0f, fill * -360.0f});
}

void FillAmount_slider::OnEnable() {
  isActive = false;
  if (value > oldValue) {
    startAt = Time::time() + kClimbDelay;
  } else {
    startAt = -1.0;
    ShowValue(oldValue * step_Value);
  }
}

void FillAmount_slider::Update() {
  if (startAt >= 0.0 && Time::time() >= startAt) {
    startAt = -1.0;
    isActive = true;
  }
  if (!isActive) return;
  if (value >= oldValue) {
    oldValue += Time::deltaTime() / (duration > 0.0f ? duration : 1.0f);
    ShowValue(oldValue * step_Value);
  } else {
    isActive = false;
  }
}

}  // namespace hl
