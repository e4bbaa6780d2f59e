/*
 * Answers with the fake time if one is set and with the system's local time otherwise. The fake is
 * a single value shared by the whole process, and it stands still until it is set or advanced.
 */
#include "platform/clock/Clock.h"

#include <ctime>

namespace hl {
namespace {
std::optional<DateTime> gFake;
}  // namespace

DateTime Clock::SystemNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return DateTime();
  // A leap second (tm_sec 60) is folded into the minute's last second.
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
  // The C library counts years from 1900 and months from 0.
  return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, second)
      .value_or(DateTime());
}

DateTime Clock::Now() { return gFake ? *gFake : SystemNow(); }

void Clock::SetForTests(const DateTime& now) { gFake = now; }

void Clock::AdvanceForTests(std::int64_t seconds) {
  // With no fake set, the clock freezes at the present moment first and then moves.
  if (!gFake) gFake = SystemNow();
  gFake = gFake->AddSeconds(seconds);
}

void Clock::UseSystemClock() { gFake.reset(); }

bool Clock::IsFake() { return gFake.has_value(); }

ScopedFakeClock::ScopedFakeClock(const DateTime& now) {
  // Has to be read before the new time is set. Nested scopes thus unwind one by one, undoing any
  // advances made inside them.
  if (Clock::IsFake()) previous_ = Clock::Now();
  Clock::SetForTests(now);
}

ScopedFakeClock::~ScopedFakeClock() {
  if (previous_) {
    Clock::SetForTests(*previous_);
  } else {
    Clock::UseSystemClock();
  }
}

}  // namespace hl
