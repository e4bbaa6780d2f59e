#include "content/TutorialAutopilot.h"

#include "menu/TutorialScript.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/InputState.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace hl {

Vector2 TutorialAutopilot::TouchPoint(const Button& button) {
  const RectTransform* rect = button.GetComponent<RectTransform>();
  return rect ? rect->ScreenRect().center() : Vector2(0.0f);
}

void TutorialAutopilot::Update() {
  const float dt = Time::unscaledDeltaTime();
  if (pressedStep >= 0) {
    held += dt;
    if (held >= holdSeconds) Lift();
    return;
  }
  if (!tutorial || !tutorial->IsWaiting()) {
    waited = 0.0f;
    return;
  }
  const int step = tutorial->Index;
  if (step < 0 || step >= static_cast<int>(controls.size()) || !controls[static_cast<std::size_t>(step)])
    return;
  waited += dt;
  if (waited < reactionSeconds) return;
  const Button& control = *controls[static_cast<std::size_t>(step)];
  tapsOnStep = step == lastTappedStep ? tapsOnStep + 1 : 1;
  lastTappedStep = step;
  // A tap that never reaches the button (hidden, covered by another canvas) would stall the run silently.
  if (tapsOnStep == kTapsBeforeWarning)
    Debug::LogWarning("tutorial autopilot: ", kTapsBeforeWarning, " taps on '", control.gameObject()->name,
                      "' have not performed step ", step, "; is the button on screen and uncovered?");
  fingerAt = TouchPoint(control);
  InputState::TouchEvent(kFinger, TouchPhase::Began, fingerAt);
  pressedStep = step;
  held = 0.0f;
  waited = 0.0f;
}

void TutorialAutopilot::Lift() {
  InputState::TouchEvent(kFinger, TouchPhase::Ended, fingerAt);
  pressedStep = -1;
}

// The tutorial closes under a held finger when its last step completes: lift it, so nothing stays down.
void TutorialAutopilot::OnDisable() {
  if (pressedStep >= 0) Lift();
}

}  // namespace hl
