/*
 * Holds a moment as one count of seconds since the start of year 1 and works out calendar fields
 * on demand. FromCivil is the gate for fields, with Parse going through it, and arithmetic clamps
 * its result, so the count stays between 0 and kMaxSeconds. Because it is never negative, plain
 * division and remainder split it correctly into days and time of day.
 */
#include "platform/clock/DateTime.h"

#include <cmath>
#include <cstdio>

namespace hl {
namespace {
constexpr std::int64_t kSecondsPerDay = 86400;

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must already be known to lie in 1 to 12, since it indexes the table.
int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days from 0001-01-01 in the proleptic Gregorian calendar (H. Hinnant's civil-date algorithms, shifted).
std::int64_t DaysFromCivil(int y, int m, int d) {
  // January and February count as the end of the previous year, which puts the leap day last and
  // keeps the month lengths before it regular.
  y -= m <= 2;
  const std::int64_t era = y / 400;  // y >= 0 for the years we accept
  const std::int64_t yoe = y - era * 400;
  // Days since 1 March. For 1 May the shifted month is 2, and (153 * 2 + 2) / 5 gives 61, the days
  // of March and April.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  constexpr std::int64_t kDaysTo0001 = 306;  // 0000-03-01 .. 0001-01-01
  // 400 years always have 146097 days. For 0001-01-01 the era is 0 and doe is 306, so the result
  // is 0.
  return era * 146097 + doe - kDaysTo0001;
}

struct Civil {
  int year, month, day;
};

// The exact inverse of DaysFromCivil, for day counts from 0 up.
Civil CivilFromDays(std::int64_t days) {
  days += 306;
  const std::int64_t era = days / 146097;
  const std::int64_t doe = days - era * 146097;
  // Takes out the leap days before dividing, so the last day of a leap cycle stays in its year.
  // For day 1154, doe is 1460 and yoe is 1459 / 365 = 3, which ends up as 0004-02-29.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
  return {y, m, d};
}

// The last second of 9999-12-31, where additions saturate.
const std::int64_t kMaxSeconds = (DaysFromCivil(9999, 12, 31) + 1) * kSecondsPerDay - 1;

// Accepts digits alone, so signs and spaces fail. It does not check bounds: the caller must know
// that the text reaches at + count.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& out) {
  out = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}
}  // namespace

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  // Relies on the month check above, as DaysInMonth does not repeat it.
  if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  return DateTime(DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // "YYYY-MM-DD HH:MM:SS"
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  int y, mo, d, h, mi, s;
  if (!ReadDigits(text, 0, 4, y) || !ReadDigits(text, 5, 2, mo) || !ReadDigits(text, 8, 2, d) ||
      !ReadDigits(text, 11, 2, h) || !ReadDigits(text, 14, 2, mi) || !ReadDigits(text, 17, 2, s))
    return std::nullopt;
  // Digits alone do not make a date: "2026-02-30 00:00:00" gets this far and is refused by the
  // range checks.
  return FromCivil(y, mo, d, h, mi, s);
}

std::string DateTime::ToText() const {
  char buffer[32];
  // Zero padding gives every field the fixed width that Parse demands, so the text reads back as
  // the same moment.
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                Minute(), Second());
  return buffer;
}

int DateTime::Year() const { return CivilFromDays(seconds_ / kSecondsPerDay).year; }
int DateTime::Month() const { return CivilFromDays(seconds_ / kSecondsPerDay).month; }
int DateTime::Day() const { return CivilFromDays(seconds_ / kSecondsPerDay).day; }
// The operators run left to right. For 06:43:28 the day's remainder is 24208, giving hour 6, then
// 2608 / 60 = 43 minutes and 28 seconds.
int DateTime::Hour() const { return static_cast<int>(seconds_ % kSecondsPerDay / 3600); }
int DateTime::Minute() const { return static_cast<int>(seconds_ % 3600 / 60); }
int DateTime::Second() const { return static_cast<int>(seconds_ % 60); }

// Compares with the room left instead of adding first, because the sum could overflow for a huge
// argument.
DateTime DateTime::AddSeconds(std::int64_t seconds) const {
  // Both operands lie far inside int64, so only the result needs clamping... unless `seconds` is extreme.
  if (seconds > kMaxSeconds - seconds_) return DateTime(kMaxSeconds);
  if (seconds < -seconds_) return DateTime(0);
  return DateTime(seconds_ + seconds);
}

DateTime DateTime::AddRoundedSeconds(double seconds) const {
  // NaN leaves the time as it is. Huge values, infinities included, are settled before llround,
  // whose result would not be defined for them. Halves round away from zero: 1.5 becomes 2 and
  // -1.5 becomes -2.
  if (std::isnan(seconds)) return *this;
  if (seconds >= static_cast<double>(kMaxSeconds)) return DateTime(kMaxSeconds);
  if (seconds <= -static_cast<double>(kMaxSeconds)) return DateTime(0);
  return AddSeconds(std::llround(seconds));
}

DateTime DateTime::AddMinutes(double minutes) const { return AddRoundedSeconds(minutes * 60.0); }
DateTime DateTime::AddHours(double hours) const { return AddRoundedSeconds(hours * 3600.0); }
DateTime DateTime::AddDays(double days) const { return AddRoundedSeconds(days * 86400.0); }

DateTime DateTime::StartOfDay() const { return DateTime(seconds_ - seconds_ % kSecondsPerDay); }
// On 9999-12-31 the addition saturates, so the result is that day's last second.
DateTime DateTime::StartOfNextDay() const { return StartOfDay().AddSeconds(kSecondsPerDay); }

}  // namespace hl
