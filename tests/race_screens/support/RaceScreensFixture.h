#pragma once
// The race screens as the scene builder lays them out, in front of a race controller that never starts its
// set-up (its object stays switched off): the test sets the mode, the level, the statistics and the
// standings it needs, and stands in for the ad networks with FakeAds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "content/RaceScreensBuilder.h"
#include "content/ui/UiElements.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/AnimatorSystem.h"
#include "platform/ui/Canvas.h"
#include "progress/GlobalManager.h"
#include "progress/Mode_SO.h"
#include "race/GameManager.h"
#include "race/PositionManager.h"
#include "race/RaceManager_QV.h"
#include "race/RaceReport.h"
#include "race_screens/CompleteUI.h"
#include "race_screens/GameplayUI.h"
#include "race_screens/PauseUI.h"
#include "race_screens/Scoreboard_Campaign.h"
#include "race_screens/ScreenAds.h"
#include "services/AnalyicsManager.h"
#include "support/TempDataFolder.h"

namespace hl::testing {

// The ad networks as the screens see them: a rewarded video is loaded or not, and the test decides when
// (and whether) the player earns the reward. Like the facade, an earned reward notifies onAdSuccess only
// for reward kind 1.
class FakeAds : public ScreenAds {
 public:
  bool rewardedLoaded = true;
  bool interstitialLoaded = false;
  int rewardType = 0;
  std::vector<int> rewardedShown;  // the network order asked for, per video
  std::vector<int> interstitialsShown;
  std::vector<BannerType> banners;
  int bannersHidden = 0;
  OnAdSuccess success;

  void Earn() {
    if (rewardType == 1) success.Invoke();
  }

  void ShowBanner(BannerType type) override { banners.push_back(type); }
  void HideBanners() override { ++bannersHidden; }
  bool IsInterstitialLoaded() override { return interstitialLoaded; }
  void ShowInterstitial(int type) override { interstitialsShown.push_back(type); }
  bool IsRewardedLoaded() override { return rewardedLoaded; }
  void ShowRewardedAd(int type) override { rewardedShown.push_back(type); }
  OnAdSuccess* SuccessNotification() override { return &success; }
  void SetRewardType(int index) override { rewardType = index; }
};

// A base of its own so that the fake outlives the engine: the screens drop their grants from it as the
// engine destroys them.
struct FakeAdsHolder {
  FakeAds ads;
};

class RaceScreensTest : public FakeAdsHolder, public EngineTest {
 protected:
  void SetUp() override {
    engine.AddSystem<SdkDispatcher>();
    engine.AddSystem<TweenSystem>();
    engine.AddSystem<AnimatorSystem>();
    AnalyticsSdk::Reset();
    AnalyticsSdk::Configure(folder.File("analytics.jsonl"), DependencyStatus::Available, 0.0f);
    RaceReportLog::Clear();
    UseMode(ModeType::Classic, 3);
    global.CurrentMode = &mode;

    GameObject::Create("Analytics")->AddComponent<AnalyicsManager>();
    GameObject* root = GameObject::Create("RaceScene");
    root->SetActive(false);  // the controller's set-up never runs
    gm = root->AddComponent<GameManager>();
    gm->globalManager = &global;
    // The standings are the test's own numbers: switched off, they never rank the (absent) cars.
    pm = GameObject::Create("Standings", &root->transform())->AddComponent<PositionManager>();
    gm->positionmanager = pm;
    GameObject* layout = GameObject::Create("Layout");
    layout->SetActive(false);
    race = layout->AddComponent<RaceManager_QV>();
    gm->MyRace = race;
    hudCanvas = ui::MakeScreenCanvas("GameplayUI", 0);
    gm->Gameplay_obj = hudCanvas->gameObject()->AddComponent<GameplayUI>();

    screens = BuildRaceScreens(global);
    WireRaceScreens(screens, *gm, nullptr);
    gm->Complete_obj = complete = screens.complete;
    gm->Pause_obj = pause = screens.pause;
    gm->Scoreboard_obj = board = screens.scoreboard;
    complete->Ads = &ads;
    pause->Ads = &ads;
    Frames(2);  // the analytics check answers
    eventsBefore = AnalyticsSdk::ReportedEvents().size();
    SetPlayer("You");
  }
  void TearDown() override {
    AnalyticsSdk::Reset();
    RaceReportLog::Clear();
    EngineTest::TearDown();
  }

  // A mode of five levels whose newest unlocked level is `newest`; level n pays 100 n silver and n gold.
  void UseMode(ModeType type, int newest) {
    mode = Mode_SO();
    mode.Type = type;
    mode.EventString = std::string(NameOf(type));
    mode.JsonName = "Mode";
    mode.TotalLevels = 5;
    for (int i = 1; i <= 5; ++i) {
      Race r;
      r.race.key = "layout";
      r.SilverReward = 100 * i;
      r.GoldReward = i;
      mode.Races.push_back(r);
    }
    mode.SetNewPlayerData({true, 0, newest, newest - 1});
  }
  void PlayLevel(int level) {
    global.CurrentLevel = level;
    gm->ra = mode.Races[static_cast<std::size_t>(level - 1)];
  }
  // The player alone in the standings (entry 0).
  void SetPlayer(const std::string& name) {
    pm->cars = {nullptr};
    pm->Names = {name};
    pm->positions = {1};
    pm->PlayerPosition = 1;
  }
  // What the screens reported to analytics since the set-up.
  std::vector<std::string> Events() const {
    std::vector<std::string> all = AnalyticsSdk::ReportedEvents();
    return {all.begin() + static_cast<std::ptrdiff_t>(eventsBefore), all.end()};
  }
  bool Visible(Component* screen) const { return screen->GetComponent<Canvas>()->IsVisible(); }

  TempDataFolder folder;
  GlobalManager global;
  Mode_SO mode;
  GameManager* gm = nullptr;
  PositionManager* pm = nullptr;
  RaceManager_QV* race = nullptr;
  Canvas* hudCanvas = nullptr;
  RaceScreens screens;
  CompleteUI* complete = nullptr;
  PauseUI* pause = nullptr;
  Scoreboard_Campaign* board = nullptr;
  std::size_t eventsBefore = 0;
};

}  // namespace hl::testing
