/*
 * Keeps CurrentIndex as the target and eases the strip toward that item's x. The coroutine and
 * finished swipes change the index and zero timer, which opens a limited run of easing frames in
 * LateUpdate. Disabling stops the coroutine and forgets the tracked finger.
 */
#include "services/AdSliderSwipe.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/ui/RectTransform.h"

namespace hl {

void AdSliderSwipe::OnEnable() {
  CurrentIndex = 0;
  advancing = StartCoroutine(AdvanceEvery());
}

void AdSliderSwipe::OnDisable() {
  StopCoroutine(advancing);
  finger = -1;
}

Routine AdSliderSwipe::AdvanceEvery() {
  for (;;) {
    co_await Wait(kAdvanceSeconds);
    nextAd();
  }
}

void AdSliderSwipe::nextAd() {
  if (itemPositions.empty()) return;
  CurrentIndex = (CurrentIndex + 1) % static_cast<int>(itemPositions.size());
  timer = 0;
}

void AdSliderSwipe::EndDrag(Vector2 press, Vector2 release) {
  // Positive for a leftward drag: press at 800, release at 500 on a 1000-pixel screen gives 0.3,
  // which passes the default 0.2.
  const float d = (press.x - release.x) / static_cast<float>(Screen::width());
  if (std::fabs(d) < percentThreshold) return;
  if (d < 0.0f && CurrentIndex > 0) {
    --CurrentIndex;
    timer = 0;
  } else {
    nextAd();
  }
}

// Only a finger that came down on the carousel swipes it.
void AdSliderSwipe::Update() {
  for (int t = 0; t < Input::touchCount(); ++t) {
    const Touch touch = Input::GetTouch(t);
    // While finger is not -1, other fingers coming down are ignored.
    if (touch.phase == TouchPhase::Began && finger < 0 &&
        (!swipeArea || swipeArea->ContainsScreenPoint(touch.position))) {
      finger = touch.fingerId;
      pressAt = touch.position;
    } else if (touch.fingerId == finger &&
               (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)) {
      finger = -1;
      if (touch.phase == TouchPhase::Ended) EndDrag(pressAt, touch.position);
    }
  }
}

void AdSliderSwipe::LateUpdate() {
  // At Speed 5 this is 200, so easing stops after 201 frames. Speed 0 avoids the division.
  const int settleFrames = Speed != 0 ? 1000 / Speed : 0;
  if (timer > settleFrames || !Silder || itemPositions.empty()) return;
  ++timer;
  const int index = std::clamp(CurrentIndex, 0, static_cast<int>(itemPositions.size()) - 1);
  const Vector3 from = Silder->localPosition();
  const Vector3 to(itemPositions[static_cast<std::size_t>(index)], 0.0f, 0.0f);
  // The share of the remaining distance covered this frame: 0.02 s at Speed 5 gives 0.1. The upper
  // clamp keeps a long frame from overshooting.
  const float k = std::clamp(Time::deltaTime() * static_cast<float>(Speed), 0.0f, 1.0f);
  Silder->SetLocalPosition(Vector3(from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, 0.0f));
}

}  // namespace hl
