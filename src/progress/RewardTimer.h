#pragma once
// The countdown that the fuel panel, the free-reward button and the daily calendar share: an end time kept
// as the clock's culture-independent text, checked once a second of scaled time while the countdown runs,
// with the time left shown as "HH:MM:SS" (whole days are not shown).
//
// An end time that cannot be read, or one further ahead than the countdown's own length (a clock that was
// set forward for a claim and back again), restarts the countdown from now: the reward is neither broken
// nor locked away for days.
//
// With `savedKey` set the end time is also kept in the preferences under that key and read back when the
// panel is enabled, so that going to a race and back does not reset the wait.
#include <cstdint>
#include <string>

#include "platform/clock/DateTime.h"
#include "platform/core/Component.h"

namespace hl {

class Text;

class RewardTimer : public Component {
 public:
  static constexpr float kCheckEverySeconds = 1.0f;
  // Ends a little further ahead than the length still count as sound: a countdown started a moment ago on
  // a clock that has since been corrected by a few seconds.
  static constexpr std::int64_t kSlackSeconds = 60;
  // A long-past end, for panels whose reward is there from the first time they are shown.
  static constexpr const char* kLongAgo = "2000-01-01 00:00:00";

  std::int64_t timeDifference = 0;  // seconds left at the last check
  std::string timer_key = kLongAgo;
  float timerAmount = 0.0f;  // the countdown's length in the panel's unit (minutes or hours)
  Text* Timertxt = nullptr;
  bool isTimerStart = false;
  float timer = 0.0f;
  std::string savedKey;  // empty: the end lives in memory only

  void Update() override;

  // The countdown's length in seconds.
  double LengthSeconds() const;

 protected:
  explicit RewardTimer(double unitSeconds) : unitSeconds(unitSeconds) {}

  // timer_key = now + the length; the countdown runs.
  void StartTimer();
  void StartTimer(double seconds);
  void StopTimer() { isTimerStart = false; }
  // The end as it stands, repaired first when it cannot be trusted (see the file comment).
  DateTime CountdownEnd();
  // The end is earlier than now.
  bool HasEnded();
  // The once-a-second check: the panel's own end step, or the time left shown.
  void Check();
  void ShowText(const std::string& text);
  // Reads the end kept under savedKey, if any.
  void RestoreSavedEnd();

  virtual void OnCountdownEnd() = 0;
  // timer_key was set: the daily calendar writes it to its file.
  virtual void OnEndChanged() {}

 private:
  void SetEnd(const DateTime& end);

  double unitSeconds;
};

// "HH:MM:SS" of a time left; the hours beyond whole days only, as the countdowns show it.
std::string FormatTimeLeft(std::int64_t seconds);

}  // namespace hl
