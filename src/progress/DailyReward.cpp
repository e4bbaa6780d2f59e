/*
 * Runs the daily calendar from three pieces of state: the day index and countdown end in `_data`,
 * and the claimed flag in Prefs. OnEnable loads the file and, after a short wait, SetUpAfterDelay
 * decides whether the countdown has ended or goes on. A claim or an earned video moves the day on,
 * pays the old day, restarts the countdown and sets the flag. SetUprewards draws the buttons from
 * the day, the flag and HasEnded, so it has to run after those have been updated.
 */
#include "progress/DailyReward.h"

#include <algorithm>
#include <string>

#include "platform/clock/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "services/AdsManager.h"
#include "services/AnalyicsManager.h"
#include "services/RewardedVideo.h"

namespace hl {

namespace {
constexpr float kClaimedAlpha = 0.6f;
constexpr float kLockedAlpha = 0.3f;
constexpr float kOfferScale = 1.05f;

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
void SetShown(Image* image, bool shown) {
  if (image) image->gameObject()->SetActive(shown);
}
void SetText(Text* text, const char* value) {
  if (text) text->text = value;
}
void Touchable(CanvasGroup& group, float alpha, bool touchable) {
  group.alpha = alpha;
  group.interactable = touchable;
  group.blocksRaycasts = touchable;
}
void ShowFirstChild(CanvasGroup& group) {
  Transform& t = group.transform();
  if (t.childCount() > 0) t.GetChild(0)->gameObject()->SetActive(true);
}
// SetUprewards can run twice in quick succession, so the running tween is ended first; otherwise
// two would drive the same scale.
void ScaleTo(CanvasGroup& group, float scale) {
  Tweens::KillTarget(group.transform());
  Tweens::Scale(group.transform(), scale, DailyReward::kScaleSeconds);
}
void Log(const std::string& event) {
  if (AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam(event);
}
}  // namespace

Json ToJson(const DailyReward::Data& data) {
  Json json = Json::object();
  json["last_RewardTime"] = data.last_RewardTime;
  json["rewardCollected"] = data.rewardCollected;
  return json;
}

void FromJson(JsonFields& fields, DailyReward::Data& data) {
  fields.Read("last_RewardTime", data.last_RewardTime);
  fields.Read("rewardCollected", data.rewardCollected);
}

std::string DailyReward::SavePath() { return DataFolder::PathFor(kFileName); }

bool DailyReward::ClaimedToday() { return Prefs::GetInt(kClaimedKey, 0) == 1; }

void DailyReward::OnEnable() {
  if (!Prefs::HasKey(kClaimedKey)) Prefs::SetInt(kClaimedKey, 0);
  // The range check in ReadFile and the wrap in AdvanceDay both use this count, so it must be set
  // before either runs.
  totalRewards = static_cast<std::int32_t>(rewardBtns.size());
  path = SavePath();
  JsonRecord::Load(path, _data, JsonStyle::Compact);
  ShowText("--NA--");
  StartCoroutine(SetUpAfterDelay());
}

void DailyReward::OnDestroy() { RewardedVideo::Or(Ads).Release(this, &DailyReward::GiveDoubleReward); }

// A day out of the calendar's range (a file from a longer calendar, or edited) starts the calendar over
// rather than pointing at a button that is not there.
void DailyReward::ReadFile() {
  JsonRecord::Load(path, _data, JsonStyle::Compact);
  // With 7 buttons, days 0 to 6 pass and 7 goes back to 0. The max keeps day 0 valid when there
  // are no buttons, which avoids a warning and a rewrite on each read. The countdown's end is left
  // as it was.
  if (_data.rewardCollected < 0 || _data.rewardCollected >= std::max(totalRewards, 1)) {
    Debug::LogWarning("DailyReward: day ", _data.rewardCollected, " in ", path, " is not one of the ",
                      totalRewards, " days; the calendar starts over");
    _data.rewardCollected = 0;
    WriteFile();
  }
}

void DailyReward::WriteFile() { JsonRecord::Save(path, _data, JsonStyle::Compact); }

void DailyReward::OnEndChanged() {
  _data.last_RewardTime = timer_key;
  WriteFile();
}

Routine DailyReward::SetUpAfterDelay() {
  co_await Wait(kSetUpDelaySeconds);
  ReadFile();
  // No claim yet: a countdown that ended a moment ago, so that the first day can be claimed.
  timer_key = _data.last_RewardTime.empty() ? Clock::Now().AddSeconds(-1).ToText() : _data.last_RewardTime;
  SetUprewards();
  if (HasEnded()) {
    // The flag may still be 1 from a claim whose countdown ran out while the game was closed.
    // SetUprewards prefers the video offer over the claim, so the flag is cleared before the
    // buttons are drawn again.
    Prefs::SetInt(kClaimedKey, 0);
    StopTimer();
    ShowText("");  // nothing to count down: the day is there to claim
    SetUprewards();
    SetShown(CarsGarage, false);
    SetShown(AlertImg, true);
  } else {
    // Resumes towards the end already held in timer_key. StartTimer would begin a new countdown
    // instead.
    isTimerStart = true;
    SetShown(AlertImg, ClaimedToday());
    SetShown(CarsGarage, true);
    SetShown(DailyRewardPanal, false);
  }
}

void DailyReward::ShowClaimed(const DR_Button& day, bool animate) {
  if (!day.Button) return;
  Touchable(*day.Button, kClaimedAlpha, false);
  SetShown(day.VideoIcon, false);
  SetText(day.ClaimText, "CLAIMED");
  ShowFirstChild(*day.Button);
  if (animate) ScaleTo(*day.Button, 1.0f);
}

// Days before c look claimed, day c may be open, and the rest are locked. With c = 2, buttons 0
// and 1 are claimed, and button 2 reads "WATCH VIDEO" if the flag is 1, or "CLAIM" if it is 0 and
// the countdown has ended. Otherwise button 2 is locked like the later ones.
void DailyReward::SetUprewards() {
  const int c = _data.rewardCollected;
  const bool offerVideo = ClaimedToday();
  const bool claimable = !offerVideo && HasEnded();
  for (int j = 0; j < static_cast<int>(rewardBtns.size()); ++j) {
    const DR_Button& day = rewardBtns[static_cast<std::size_t>(j)];
    if (!day.Button) continue;
    if (j < c) {
      ShowClaimed(day, true);
    } else if (j == c && (offerVideo || claimable)) {
      Touchable(*day.Button, 1.0f, true);
      SetShown(day.VideoIcon, offerVideo);
      SetText(day.ClaimText, offerVideo ? "WATCH VIDEO" : "CLAIM");
      ShowFirstChild(*day.Button);
      ScaleTo(*day.Button, kOfferScale);
    } else {
      Touchable(*day.Button, kLockedAlpha, false);
      ScaleTo(*day.Button, 1.0f);
    }
  }
}

// Returns the day before the step, which is the one to pay: with 7 days, 2 becomes 3 and returns
// 2, while 6 wraps to 0 and returns 6.
int DailyReward::AdvanceDay() {
  const int c = _data.rewardCollected;
  const bool last = c >= totalRewards - 1;
  // The last day needs its claimed look here, because after the wrap no index lies below c. When
  // there are several days, SetUprewards then dims that button as locked but leaves its "CLAIMED"
  // text.
  if (last && c >= 0 && c < static_cast<int>(rewardBtns.size()))
    ShowClaimed(rewardBtns[static_cast<std::size_t>(c)], false);
  _data.rewardCollected = last ? 0 : c + 1;
  // Written before the caller pays, so an interruption between the two cannot pay the same day
  // twice.
  WriteFile();
  return c;
}

void DailyReward::Pay(int day) {
  // A day without an entry in rewards pays nothing, yet the calendar has already moved past it.
  if (!GM || day < 0 || day >= static_cast<int>(rewards.size())) return;
  const DayReward& pay = rewards[static_cast<std::size_t>(day)];
  if (pay.silver != 0) GM->AddSilver(pay.silver);
  if (pay.gold != 0) GM->AddGold(pay.gold);
}

void DailyReward::StartDailyCountdown() {
  const bool test = AdsManager::Instance && AdsManager::Instance->isTestAds;
  StartTimer(test ? kTestCountdownSeconds : LengthSeconds());  // writes the end into the file
}

// The button's index is ignored; the day comes from `_data`. While the flag is 1, the press asks
// for the video and pays nothing yet.
void DailyReward::ClaimReward(int /*i*/) {
  if (ClaimedToday()) {
    WatchVideoForNextDayReward();
    SetUprewards();
    return;
  }
  Pay(AdvanceDay());
  // The day has already advanced, so claiming index 2 logs 3, and claiming the last day logs 0.
  Log("RA_DR_D_" + std::to_string(_data.rewardCollected));
  StartDailyCountdown();
  Prefs::SetInt(kClaimedKey, 1);
  SetUprewards();
}

// The offer's video, through the rewarded contract: an earned video claims the next day at once.
void DailyReward::WatchVideoForNextDayReward() {
  RewardedVideo::Or(Ads).Request(this, &DailyReward::GiveDoubleReward);
}

void DailyReward::GiveDoubleReward() {
  RewardedVideo::Or(Ads).Release(this, &DailyReward::GiveDoubleReward);
  Pay(AdvanceDay());
  Log("RA_DR_RA_D_" + std::to_string(_data.rewardCollected));
  // Flag 0 with a fresh countdown is the waiting state: SetUprewards finds neither an offer nor a
  // claim and locks the next day until the countdown ends.
  Prefs::SetInt(kClaimedKey, 0);
  StartDailyCountdown();
  SetUprewards();
  SetShown(AlertImg, false);
}

// SetUprewards asks HasEnded after StopTimer, so stopping must leave the ended state readable or
// the day would be drawn locked.
void DailyReward::OnCountdownEnd() {
  Prefs::SetInt(kClaimedKey, 0);
  SetShown(DailyRewardPanal, true);
  StopTimer();
  ShowText("");
  SetUprewards();
  SetShown(AlertImg, true);
}

void DailyReward::OpenPanal() {
  SetShown(DailyRewardPanal, true);
  SetUprewards();
  if (!isTimerStart) ShowText("");
}

void DailyReward::ClosePanal() {
  SetShown(DailyRewardPanal, false);
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner(BannerType::SmallBannerType);
}

}  // namespace hl
