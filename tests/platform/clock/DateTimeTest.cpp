/*
 * Checks calendar arithmetic by parsing a time from text, changing it and comparing the text it
 * gives back, so most cases also depend on the parser and on ToText. Results that would leave the
 * years 1 to 9999 are expected to stop at the nearest end. The last test covers the clock, whose
 * current time can be replaced by scoped fakes that nest and must end in reverse order.
 */
#include <gtest/gtest.h>

#include "platform/clock/Clock.h"
#include "platform/clock/DateTime.h"

namespace hl {
namespace {

// Bad text fails the test but does not stop it: the default DateTime stands in, so the empty
// optional is not dereferenced.
DateTime At(const char* text) {
  std::optional<DateTime> t = DateTime::Parse(text);
  EXPECT_TRUE(t) << text;
  return t.value_or(DateTime());
}

TEST(DateTime, TextRoundTripsAcrossTheCalendar) {
  // Covers both ends of the range, a leap day in a century year divisible by 400, and the day
  // after February in 2100, which has no 29th.
  for (const char* text : {"0001-01-01 00:00:00", "1970-01-01 00:00:00", "2000-02-29 12:34:56",
                           "2026-12-23 06:43:28", "2100-03-01 23:59:59", "9999-12-31 23:59:59"}) {
    EXPECT_EQ(At(text).ToText(), text);
  }
}

TEST(DateTime, ParserRejectsMalformedText) {
  // Length, separators, digits and ranges must match exactly. "+026" has the right length, so a
  // number reader that accepts a sign would let it through.
  for (const char* text : {"",
                           "2026-12-23",
                           "2026-12-23 06:43",
                           "2026-12-23T06:43:28",
                           "2026-12-23 06:43:28 ",
                           " 2026-12-23 06:43:28",
                           "2026/12/23 06:43:28",
                           "26-12-23 06:43:28",
                           "2026-13-01 00:00:00",
                           "2026-00-10 00:00:00",
                           "2026-02-29 00:00:00",
                           "1900-02-29 00:00:00",
                           "2026-04-31 00:00:00",
                           "2026-12-23 24:00:00",
                           "2026-12-23 06:60:00",
                           "2026-12-23 06:43:60",
                           "0000-01-01 00:00:00",
                           "2026-1a-23 06:43:28",
                           "+026-12-23 06:43:28",
                           "12/23/2026 6:43:28 AM"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  EXPECT_TRUE(DateTime::Parse("2024-02-29 00:00:00"));  // a leap day
}

TEST(DateTime, ArithmeticCrossesDayMonthAndYearBoundaries) {
  const DateTime t = At("2026-12-31 23:59:30");
  EXPECT_EQ(t.AddSeconds(30).ToText(), "2027-01-01 00:00:00");
  // 1.5 minutes are 90 s: 30 reach midnight and 60 remain.
  EXPECT_EQ(t.AddMinutes(1.5).ToText(), "2027-01-01 00:01:00");
  EXPECT_EQ(t.AddHours(24).ToText(), "2027-01-01 23:59:30");
  // 2027 is not a leap year, so 365 days lead to the same date.
  EXPECT_EQ(t.AddDays(365).ToText(), "2027-12-31 23:59:30");
  EXPECT_EQ(At("2024-02-28 10:00:00").AddDays(1).ToText(), "2024-02-29 10:00:00");
  EXPECT_EQ(At("2024-03-01 00:00:00").AddSeconds(-1).ToText(), "2024-02-29 23:59:59");
  EXPECT_EQ(At("2026-01-01 10:00:00").AddMinutes(0.25).ToText(), "2026-01-01 10:00:15");
}

TEST(DateTime, DifferencesAndOrdering) {
  const DateTime claim = At("2026-05-01 10:00:00");
  const DateTime end = claim.AddHours(24);
  EXPECT_EQ(end.ToText(), "2026-05-02 10:00:00");
  EXPECT_EQ(end.SecondsSince(claim), 86400);
  EXPECT_EQ(claim.SecondsSince(end), -86400);
  EXPECT_LT(claim, end);
  EXPECT_EQ(claim.AddSeconds(1).SecondsSince(claim), 1);
}

TEST(DateTime, DayBoundaries) {
  const DateTime t = At("2026-05-31 17:42:05");
  EXPECT_EQ(t.StartOfDay().ToText(), "2026-05-31 00:00:00");
  EXPECT_EQ(t.StartOfNextDay().ToText(), "2026-06-01 00:00:00");
  EXPECT_EQ(t.StartOfDay().StartOfDay(), t.StartOfDay());
}

TEST(DateTime, SaturatesAtTheEndsOfTheCalendar) {
  const DateTime last = At("9999-12-31 23:59:59");
  EXPECT_EQ(last.AddSeconds(10).ToText(), "9999-12-31 23:59:59");
  // This many hours does not fit a 64-bit count of seconds, so the limit has to apply before any
  // conversion to an integer.
  EXPECT_EQ(last.AddHours(1e30).ToText(), "9999-12-31 23:59:59");
  EXPECT_EQ(At("0001-01-01 00:00:05").AddSeconds(-10).ToText(), "0001-01-01 00:00:00");
  EXPECT_EQ(last.AddDays(-1e300).ToText(), "0001-01-01 00:00:00");
  // INT64_MIN has no positive counterpart, so the step cannot be handled by negating it.
  EXPECT_EQ(last.AddSeconds(INT64_MIN).ToText(), "0001-01-01 00:00:00");
  EXPECT_EQ(DateTime().AddSeconds(INT64_MAX).ToText(), "9999-12-31 23:59:59");
}

TEST(Clock, FakeClockIsSetAdvancedAndRestored) {
  {
    ScopedFakeClock fake(At("2026-12-23 06:43:28"));
    EXPECT_EQ(Clock::Now().ToText(), "2026-12-23 06:43:28");
    fake.Advance(3600 * 24);
    EXPECT_EQ(Clock::Now().ToText(), "2026-12-24 06:43:28");
    {
      ScopedFakeClock inner(At("2030-01-01 00:00:00"));
      EXPECT_EQ(Clock::Now().Year(), 2030);
    }
    // The outer fake returns with the day it was advanced by, not with its starting time.
    EXPECT_EQ(Clock::Now().ToText(), "2026-12-24 06:43:28");
  }
  EXPECT_FALSE(Clock::IsFake());
  const DateTime now = Clock::Now();
  EXPECT_GE(now.Year(), 2024);
  // The clocks are read one after the other and a second may turn over in between, so a small gap
  // is allowed.
  EXPECT_LE(std::llabs(Clock::SystemNow().SecondsSince(now)), 2);
}

}  // namespace
}  // namespace hl
