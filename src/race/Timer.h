#pragma once
// A countdown text for track widgets: it counts Duration seconds of game time down, shows what is left with
// 0, 1 or 2 decimals, and raises OnTimerReach once when it reaches zero.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "race/TimeShowType.h"

namespace hl {

class Text;

class Timer : public Component {
 public:
  float Duration = 0.0f;
  TimeShowType ShowType = TimeShowType::F0;
  Text* TimerVal = nullptr;
  Event<> OnTimerReach;

  float timer = 0.0f;

  void Start() override;
  void Update() override;

 private:
  bool done = false;
};

}  // namespace hl
