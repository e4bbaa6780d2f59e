/*
 * Switches the reward button between ready and counting down. FirstLook picks the state from the
 * restored end, WatchAdForReward requests a video, and GiveReward pays and starts the next
 * countdown. OnCountdownEnd then makes the button ready again.
 */
#include "progress/FreeRewardTimer.h"

#include "platform/ui/Button.h"
#include "progress/GlobalManager.h"
#include "services/AnalyicsManager.h"
#include "services/RewardedVideo.h"

namespace hl {

void FreeRewardTimer::OnEnable() {
  RestoreSavedEnd();
  timer = 0.0f;
  StartCoroutine(FirstLook());
}

void FreeRewardTimer::OnDisable() { ShowText("..."); }

void FreeRewardTimer::OnDestroy() { RewardedVideo::Or(Ads).Release(this, &FreeRewardTimer::GiveReward); }

void FreeRewardTimer::SetButton(bool interactable) {
  if (FreeRewardButton) FreeRewardButton->SetInteractable(interactable);
}

Routine FreeRewardTimer::FirstLook() {
  co_await Wait(kFirstLookSeconds);
  if (HasEnded()) {
    StopTimer();
    SetButton(true);
    ShowText("");
  } else {
    // The restored countdown carries on; calling StartTimer here would begin a new one at each
    // enable.
    isTimerStart = true;
    SetButton(false);
  }
}

void FreeRewardTimer::OnCountdownEnd() {
  ShowText("");
  StopTimer();
  SetButton(true);
}

void FreeRewardTimer::WatchAdForReward() {
  RewardedVideo::Or(Ads).Request(this, &FreeRewardTimer::GiveReward);
}

void FreeRewardTimer::GiveReward() {
  if (AnalyicsManager* analytics = AnalyicsManager::Instance)
    analytics->LogEventNoParam(rewardType == WatchVideoReward::gold ? "RA_FG_2" : "RA_FG_3");
  // Without a GM nothing is paid, but the countdown below still starts.
  if (GM) {
    if (rewardType == WatchVideoReward::gold)
      GM->AddGold(rewardAmount);
    else
      GM->AddSilver(rewardAmount);
  }
  StartTimer();
  SetButton(false);
  RewardedVideo::Or(Ads).Release(this, &FreeRewardTimer::GiveReward);
}

}  // namespace hl
