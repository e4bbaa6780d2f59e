#pragma once
// A carousel of promotional items: a strip that slides to the current item's place, moves on by itself
// every 5 seconds of scaled time and follows the player's swipes (a swipe must cover percentThreshold of the
// screen's width). Swiping right on the first item moves on, like a swipe left.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"

namespace hl {

class RectTransform;
class Transform;

class AdSliderSwipe : public Component {
 public:
  static constexpr float kAdvanceSeconds = 5.0f;

  Transform* Silder = nullptr;
  std::vector<float> itemPositions;  // the strip's local x for each item
  int Speed = 5;
  int CurrentIndex = 0;
  int timer = 0;  // frames since the last change
  float percentThreshold = 0.2f;
  RectTransform* swipeArea = nullptr;  // where a finger must come down for a swipe

  void nextAd();
  // The end of a drag from `press` to `release`, in screen pixels.
  void EndDrag(Vector2 press, Vector2 release);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  Routine AdvanceEvery();
  RoutineHandle advancing;
  int finger = -1;
  Vector2 pressAt{0.0f};
};

}  // namespace hl
