#pragma once
// The local wall clock that the timed rewards count against. Tests replace it with a fake one that they
// advance by hand, so a 24-hour countdown runs in no time.
#include <cstdint>
#include <optional>

#include "platform/clock/DateTime.h"

namespace hl {

class Clock {
 public:
  // The local date and time now (the fake one while a test has set it).
  static DateTime Now();
  // The real local clock, whatever a test has set.
  static DateTime SystemNow();

  static void SetForTests(const DateTime& now);
  static void AdvanceForTests(std::int64_t seconds);
  static void UseSystemClock();
  static bool IsFake();
};

// Sets a fake clock for one scope and restores what was there before.
class ScopedFakeClock {
 public:
  explicit ScopedFakeClock(const DateTime& now);
  ~ScopedFakeClock();
  ScopedFakeClock(const ScopedFakeClock&) = delete;
  ScopedFakeClock& operator=(const ScopedFakeClock&) = delete;

  void Advance(std::int64_t seconds) { Clock::AdvanceForTests(seconds); }
  void Set(const DateTime& now) { Clock::SetForTests(now); }

 private:
  std::optional<DateTime> previous_;
};

}  // namespace hl
