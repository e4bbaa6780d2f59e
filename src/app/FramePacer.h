#pragma once
// Paces the windowed frame loop: measures the real time each frame took and sleeps away what is left of the
// frame's share of a second at the target rate. It never races to catch up: a frame that ran long moves the
// schedule on instead of making the next frames short.
//
// When the window's buffer swap already waits for the display's refresh (vsync at or below the target rate),
// the pacer aims a little faster than the target, so that it only steps in where vsync does not hold the
// loop back (a driver that ignores the swap interval) and never beats against the refresh.
#include <chrono>
#include <functional>

namespace hl {

// Where a pacer reads the time and how it sleeps (tests give it a clock of their own).
struct PacerTime {
  using Clock = std::chrono::steady_clock;
  std::function<Clock::time_point()> now = [] { return Clock::now(); };
  std::function<void(Clock::time_point)> sleepUntil;  // empty: std::this_thread::sleep_until
};

class FramePacer {
 public:
  using Clock = PacerTime::Clock;
  static constexpr int kDefaultRate = 60;
  static constexpr float kLongestFrame = 0.25f;  // a longer stall (a dragged window) counts as this long

  explicit FramePacer(int framesPerSecond = kDefaultRate, bool vsyncHoldsRate = false, PacerTime time = {});

  // Frames per second to hold; 0 or less means the default of 60.
  void SetRate(int framesPerSecond);
  void SetVsyncHoldsRate(bool holds);
  int rate() const { return fps; }

  // Seconds since the previous call (the first call: one frame at the target rate).
  float FrameTime();
  // Sleeps until this frame's time is up.
  void Wait();

 private:
  Clock::duration Period() const;

  int fps = kDefaultRate;
  bool vsync = false;
  PacerTime time;
  Clock::time_point last{}, next{};
  bool started = false;
};

}  // namespace hl
