// The result screen's buttons: the ways out of the race and the two rewarded videos.
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "progress/GlobalManager.h"
#include "progress/Mode_SO.h"
#include "race/GameManager.h"
#include "race_screens/CompleteUI.h"
#include "race_screens/Scoreboard_Campaign.h"
#include "race_screens/ScreenAds.h"

namespace hl {

namespace {
constexpr int kRewardedGrant = 1;    // the reward kind that makes the facade notify onAdSuccess
constexpr int kRewardedNoGrant = 7;  // a video watched for nothing in particular
constexpr int kDisplayNetworkFirst = 0;
}  // namespace

// Every way out passes through this gate: the first call returns true and later ones false, so a
// second tap cannot ask for another scene. The level is noted here, before Next_LC raises it, so
// that a failed load can put it back.
bool CompleteUI::Leave() {
  if (leaving) return false;
  leaving = true;
  DropRewardHandlers();
  GameManager* gm = Manager();
  if (gm && gm->globalManager) levelAtLeave = gm->globalManager->CurrentLevel;
  return true;
}

// After NEXT on level 4 the current level is already 5; going back to 4 here makes the next press
// lead to 5 again and not to 6. The reward handlers dropped by Leave are not restored, since each
// video button subscribes its own grant when pressed.
void CompleteUI::StayAfterFailedLoad() {
  if (!leaving) return;
  leaving = false;
  GameManager* gm = Manager();
  if (gm && gm->globalManager && levelAtLeave > 0) gm->globalManager->CurrentLevel = levelAtLeave;
}

void CompleteUI::DropRewardHandlers() {
  if (OnAdSuccess* success = ads().SuccessNotification()) success->RemoveAll(this);
}

void CompleteUI::OnDestroy() { DropRewardHandlers(); }

void CompleteUI::MainMenu() {
  if (!Leave()) return;
  Time::SetTimeScale(1.0f);
  LogEvent("GamePlay_To_MAINMENU");
  LogEvent("GP_Home_" + LevelText());
  if (GameManager* gm = Manager())
    gm->LoadingScene(GameScenes::MainMenu, GP_State::Gameplay, UserFlow::HomeBtn, false);
}

void CompleteUI::Restart() {
  if (!Leave()) return;
  Time::SetTimeScale(1.0f);
  if (GameManager* gm = Manager())
    gm->LoadingScene(GameScenes::GamePlay, GP_State::Gameplay, UserFlow::restart, true);
}

void CompleteUI::Next_LC() {
  GameManager* gm = Manager();
  GlobalManager* global = gm ? gm->globalManager : nullptr;
  // Leave stands last in the test because it has a lasting effect: with no mode to read, the
  // screen returns without locking its other buttons.
  if (!global || !global->CurrentMode || !Leave()) return;
  levelLimit = global->CurrentMode->TotalLevels;
  Time::SetTimeScale(1.0f);
  // With 10 levels in the mode, level 9 moves on to 10, while level 10 goes to the menu and leaves
  // CurrentLevel as it is.
  if (global->CurrentLevel < levelLimit) {
    LogEvent("Next_Race_" + LevelText());
    ++global->CurrentLevel;
    ads().ShowBanner(BannerType::SmallBannerType);
    gm->LoadingScene(GameScenes::GamePlay, GP_State::Gameplay, UserFlow::Next, true);
  } else {
    gm->LoadingScene(GameScenes::MainMenu, GP_State::Gameplay, UserFlow::Next, false);
  }
}

void CompleteUI::WatchRewardedForDoubleCoins() {
  if (leaving || doubled || !ads().IsRewardedLoaded()) return;
  ads().SetRewardType(kRewardedGrant);
  if (OnAdSuccess* success = ads().SuccessNotification()) {
    // A video skipped earlier left this grant subscribed; one video pays once.
    success->Remove(this, &CompleteUI::RewardDoubleXReward);
    success->Add(this, &CompleteUI::RewardDoubleXReward);
  }
  LogEvent("DoubleReward_" + LevelText());
  ads().ShowRewardedAd(kDisplayNetworkFirst);
}

void CompleteUI::RewardDoubleXReward() {
  // Unsubscribing comes before the early return, so even a grant that pays nothing is used up. The
  // state is tested again because it may have changed since the video was asked for.
  if (OnAdSuccess* success = ads().SuccessNotification())
    success->Remove(this, &CompleteUI::RewardDoubleXReward);
  if (leaving || doubled || !credited) return;
  doubled = true;
  if (DoubleRewardPanel) DoubleRewardPanel->SetActive(false);
  // The opening credit has already paid the single amount, so only one more share goes to the
  // profile: with 300 silver the display counts from 300 to 600 and 300 is added.
  CountTotals(totalsilver, 2 * totalsilver, totalgold, 2 * totalgold);
  GameManager* gm = Manager();
  if (GlobalManager* profile = gm ? gm->globalManager : nullptr) {
    profile->AddSilver(totalsilver);
    profile->AddGold(totalgold);
  }
  LogEvent("RA_2X");
  ReportRewards();
}

void CompleteUI::WatchRewardedForSkipLevel() {
  if (leaving || !ads().IsRewardedLoaded()) return;
  ads().SetRewardType(kRewardedGrant);
  if (OnAdSuccess* success = ads().SuccessNotification()) {
    success->Remove(this, &CompleteUI::LevelSkipped);
    success->Add(this, &CompleteUI::LevelSkipped);
  }
  ads().ShowRewardedAd(kDisplayNetworkFirst);
}

// Only the newest unlocked level opens another one; on an older level this merely moves on. Leave
// must not be called here, because Next_LC calls it and would stop at once if the screen were
// already leaving.
void CompleteUI::LevelSkipped() {
  if (OnAdSuccess* success = ads().SuccessNotification()) success->Remove(this, &CompleteUI::LevelSkipped);
  if (leaving) return;
  GameManager* gm = Manager();
  GlobalManager* global = gm ? gm->globalManager : nullptr;
  Mode_SO* mode = global ? global->CurrentMode : nullptr;
  // The skipped level is not counted as completed; only the way on opens.
  if (mode && global->CurrentLevel == mode->_data.LevelsUnlocked) mode->UnlockNextLevel();
  Next_LC();
}

void CompleteUI::WatchVideoForReward() {
  if (leaving || !ads().IsRewardedLoaded()) return;
  // This reward kind goes with no subscription, so neither grant is attached by this button.
  ads().SetRewardType(kRewardedNoGrant);
  ads().ShowRewardedAd(kDisplayNetworkFirst);
}

void CompleteUI::OpenScoreboard() {
  GameManager* gm = Manager();
  Scoreboard_Campaign* board = gm ? gm->Scoreboard_obj : nullptr;
  if (!board || leaving) return;
  // A board that is already active would not be enabled again, so it has to be refreshed directly.
  if (board->gameObject()->activeSelf())
    board->Initialize();
  else
    board->gameObject()->SetActive(true);  // its Initialize runs as it is enabled
}

}  // namespace hl
