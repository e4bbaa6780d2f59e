/*
 * Runs a countdown from an end time held as text in `timer_key`, comparing it with the clock
 * instead of counting seconds down. Update paces the checks, Check either shows the time left or
 * calls the derived panel's end step, and CountdownEnd repairs a bad end before it is used. New
 * ends go through SetEnd, which also stores them and notifies the panel.
 */
#include "progress/RewardTimer.h"

#include <cstdio>

#include "platform/clock/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"

namespace hl {

std::string FormatTimeLeft(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, and show as "01:01:01".
  const auto hours = static_cast<int>((seconds / 3600) % 24);
  const auto minutes = static_cast<int>((seconds / 60) % 60);
  const auto secs = static_cast<int>(seconds % 60);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, secs);
  return text;
}

double RewardTimer::LengthSeconds() const { return static_cast<double>(timerAmount) * unitSeconds; }

void RewardTimer::Update() {
  if (!isTimerStart) return;
  timer += Time::deltaTime();
  if (timer > kCheckEverySeconds) {
    Check();
    timer = 0.0f;
  }
}

void RewardTimer::SetEnd(const DateTime& end) {
  timer_key = end.ToText();
  // The preference is written before the hook runs, so OnEndChanged finds both copies up to date.
  if (!savedKey.empty()) Prefs::SetString(savedKey, timer_key);
  OnEndChanged();
}

void RewardTimer::StartTimer() { StartTimer(LengthSeconds()); }

void RewardTimer::StartTimer(double seconds) {
  // Adding 0.5 before the cast rounds to the nearest whole second instead of cutting the fraction
  // off.
  SetEnd(Clock::Now().AddSeconds(static_cast<std::int64_t>(seconds + 0.5)));
  isTimerStart = true;
}

void RewardTimer::RestoreSavedEnd() {
  if (!savedKey.empty() && Prefs::HasKey(savedKey)) timer_key = Prefs::GetString(savedKey);
}

// For a length of 3600 s, an end 3660 s ahead is kept and one 3661 s ahead restarts the countdown.
// A repair goes through SetEnd, so even a mere query such as HasEnded can change the stored end.
DateTime RewardTimer::CountdownEnd() {
  const DateTime now = Clock::Now();
  const std::optional<DateTime> end = DateTime::Parse(timer_key);
  const char* why = nullptr;
  if (!end)
    why = "cannot be read";
  else if (end->SecondsSince(now) > static_cast<std::int64_t>(LengthSeconds()) + kSlackSeconds)
    why = "lies further ahead than the countdown is long (the clock was changed)";
  if (!why) return *end;
  Debug::LogWarning("countdown on '", gameObject()->name, "': the end time \"", timer_key, "\" ", why,
                    "; the countdown starts again from now");
  const DateTime restarted = now.AddSeconds(static_cast<std::int64_t>(LengthSeconds() + 0.5));
  SetEnd(restarted);
  return restarted;
}

bool RewardTimer::HasEnded() { return CountdownEnd() < Clock::Now(); }

void RewardTimer::Check() {
  const DateTime end = CountdownEnd();
  const DateTime now = Clock::Now();
  // The comparison is strict: an end equal to now still shows "00:00:00". The timer stays running
  // here, so OnCountdownEnd is called again at later checks until the panel stops it or sets a new
  // end.
  if (end < now) {
    OnCountdownEnd();
    return;
  }
  timeDifference = end.SecondsSince(now);
  ShowText(FormatTimeLeft(timeDifference));
}

void RewardTimer::ShowText(const std::string& text) {
  if (Timertxt) Timertxt->text = text;
}

}  // namespace hl
