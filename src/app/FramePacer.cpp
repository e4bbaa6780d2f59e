/*
 * Keeps a deadline for the end of the current frame: Wait sleeps up to it and moves it on, while
 * FrameTime separately measures the gap between its own calls. Whichever is called first starts
 * the clock. A new rate or vsync setting counts from the next period computed.
 */
#include "app/FramePacer.h"

#include <algorithm>
#include <thread>

namespace hl {

FramePacer::FramePacer(int framesPerSecond, bool vsyncHoldsRate, PacerTime source)
    : vsync(vsyncHoldsRate), time(std::move(source)) {
  SetRate(framesPerSecond);
}

void FramePacer::SetRate(int framesPerSecond) { fps = framesPerSecond > 0 ? framesPerSecond : kDefaultRate; }
void FramePacer::SetVsyncHoldsRate(bool holds) { vsync = holds; }

FramePacer::Clock::duration FramePacer::Period() const {
  // At 60 fps this is about 16.7 ms, or 15 ms with vsync holding the rate.
  const double seconds = (vsync ? 0.9 : 1.0) / fps;
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

float FramePacer::FrameTime() {
  const Clock::time_point now = time.now();
  if (!started) {
    started = true;
    last = now;
    next = now + Period();
    return 1.0f / static_cast<float>(fps);
  }
  const float seconds = std::chrono::duration<float>(now - last).count();
  last = now;
  return std::clamp(seconds, 0.0f, kLongestFrame);
}

void FramePacer::Wait() {
  const Clock::time_point now = time.now();
  if (!started) {
    started = true;
    last = now;
    next = now;
  }
  if (now < next) {
    if (time.sleepUntil)
      time.sleepUntil(next);
    else
      std::this_thread::sleep_until(next);
    next += Period();
  } else if (now - next > Period()) {
    next = now + Period();  // fell behind by more than a frame: start the schedule again from here
  } else {
    // Slightly late frames keep the old grid: 5 ms late at 60 fps leaves about 11.7 ms.
    next += Period();
  }
}

}  // namespace hl
