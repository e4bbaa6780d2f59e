#pragma once
// A local calendar date and time to the whole second, as the player's wall clock shows it. The countdowns of
// the timed rewards are stored as text in one fixed form, "2026-12-23 06:43:28", that does not depend on the
// device's language or region, so a save stays readable when those settings change.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hl {

class DateTime {
 public:
  // 0001-01-01 00:00:00.
  DateTime() = default;

  // Empty when a field is out of its range (month 13, February 30, hour 24, year 0 or past 9999).
  static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0);
  // Strictly "YYYY-MM-DD HH:MM:SS": nothing before or after, every field two (year four) digits, in range.
  static std::optional<DateTime> Parse(std::string_view text);
  std::string ToText() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;

  // Arithmetic saturates at the ends of the calendar (years 1 and 9999). Fractions round to whole seconds.
  DateTime AddSeconds(std::int64_t seconds) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddHours(double hours) const;
  DateTime AddDays(double days) const;
  // this - earlier, in seconds (negative when `earlier` is in fact later).
  std::int64_t SecondsSince(const DateTime& earlier) const { return seconds_ - earlier.seconds_; }

  DateTime StartOfDay() const;      // the same day at 00:00:00
  DateTime StartOfNextDay() const;  // the next day at 00:00:00

  auto operator<=>(const DateTime&) const = default;

  // Seconds since 0001-01-01 00:00:00.
  std::int64_t TotalSeconds() const { return seconds_; }

 private:
  explicit DateTime(std::int64_t seconds) : seconds_(seconds) {}
  DateTime AddRoundedSeconds(double seconds) const;

  std::int64_t seconds_ = 0;
};

}  // namespace hl
