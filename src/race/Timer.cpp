/*
 * Counts down in game time, with ShowType's value as the number of decimals. done is set before
 * the event, so a handler may call Start to rearm it.
 */
#include "race/Timer.h"

#include <cstdio>

#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace hl {

void Timer::Start() {
  timer = Duration;
  done = false;
}

void Timer::Update() {
  if (done) return;
  timer -= Time::deltaTime();
  if (TimerVal) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", static_cast<int>(ShowType), static_cast<double>(timer));
    TimerVal->text = text;
  }
  if (timer <= 0.0f) {
    done = true;
    OnTimerReach.Invoke();
  }
}

}  // namespace hl
