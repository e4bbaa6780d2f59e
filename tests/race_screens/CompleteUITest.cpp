// The result screen: what it shows and credits when it opens, the doubled reward and the level skip through
// the rewarded contract, and the ways out.
#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "race_screens/CompleteUI.h"
#include "support/RaceScreensFixture.h"

namespace hl {
namespace {

using testing::RaceScreensTest;

class ResultScreen : public RaceScreensTest {
 protected:
  // A won classic level 2 (200 silver, 2 gold) with 3 stunts and 4.5 s in the air, finished in 50 s of a
  // 75 s countdown against a 43 s target: 2 stars.
  void WinLevel2() {
    PlayLevel(2);
    race->isReverseTimer = true;
    race->TimeRequired = 75;
    race->Star3Target = 43;
    gm->Timer = 25.0f;
    gm->TotalStunts = 3;
    gm->TotalAirTime = 4.5f;
    complete->ShowCompleteUI(race);
  }
  int Silver() const { return global.playerData.TotalSilver; }
  int Gold() const { return global.playerData.TotalGold; }
  int Credited() const {
    return (complete->perSecStunt_Silver * 3) + (complete->perSecAirTime_Silver * 4) +
           (complete->perStar_Silver * 2) + 200;
  }
};

TEST_F(ResultScreen, AWinShowsTheRowsStarsAndCreditsTheTotalsAtOnce) {
  const int silver = Silver(), gold = Gold();
  WinLevel2();
  EXPECT_TRUE(Visible(complete));
  EXPECT_EQ(gm->state, GP_State::Complete);
  EXPECT_EQ(complete->totalsilver, Credited());
  EXPECT_EQ(Silver(), silver + Credited()) << "credited before the player chooses anything";
  EXPECT_EQ(Gold(), gold + complete->totalgold);
  EXPECT_EQ(complete->reward[0].Name_val->text, "LVL.REWARD");
  EXPECT_EQ(complete->reward[1].Name_val->text, "No. of Stunts");
  EXPECT_EQ(complete->reward[1].Amount->text, "3");
  EXPECT_EQ(complete->reward[2].Amount->text, "4s");
  EXPECT_EQ(complete->reward[3].Amount->text, "2");
  EXPECT_EQ(complete->Title->text, "LEVEL COMPLETE");
  // Stunt modes show the stars, the arcade shows the place instead.
  EXPECT_TRUE(complete->StarPanel->activeSelf());
  EXPECT_FALSE(complete->positionPanel->activeSelf());
  std::vector<bool> lit;
  for (GameObject* star : complete->Stars) lit.push_back(star->activeSelf());
  EXPECT_EQ(lit, (std::vector<bool>{true, true, false}));
  EXPECT_TRUE(complete->Complete_btns->activeSelf());
  EXPECT_FALSE(complete->Fail_btns->activeSelf());
  // The totals count up on screen in real time and end on the credited amounts.
  Frames(120, 1.0f / 60.0f);
  EXPECT_EQ(complete->TotalSilverVal->text, std::to_string(Credited()));
  EXPECT_EQ(Events(), (std::vector<std::string>{"Complete_Screen2", "ClaimReward_2"}));
  EXPECT_EQ(ads.banners, (std::vector<BannerType>{BannerType::LargeBannerType}));

  // The screen is built once per race.
  complete->ShowCompleteUI(race);
  EXPECT_EQ(Silver(), silver + Credited());
}

TEST_F(ResultScreen, ALossPaysAirTimeOnlyAndOffersNoDouble) {
  PlayLevel(3);
  gm->TotalAirTime = 12.9f;
  complete->perSecAirTime_Silver = 10;
  const int silver = Silver(), gold = Gold();
  complete->ShowGameFailUI(race);
  EXPECT_EQ(Silver(), silver + 120);
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(complete->reward[0].TotalSilver->text, "0");
  EXPECT_EQ(complete->reward[3].Name_val->text, "--");
  EXPECT_EQ(complete->reward[3].Amount->text, "--");
  EXPECT_EQ(complete->Title->text, "LEVEL FAILED");
  EXPECT_EQ(gm->state, GP_State::Fail);
  EXPECT_FALSE(complete->DoubleRewardPanel->activeSelf());
  EXPECT_TRUE(complete->Fail_btns->activeSelf());
  EXPECT_FALSE(complete->Complete_btns->activeSelf());
  for (GameObject* star : complete->Stars) EXPECT_FALSE(star->activeSelf());
}

TEST_F(ResultScreen, TheRunReportCarriesWhatTheScreenCredited) {
  RaceReport raced;
  raced.mode = "Classic";
  raced.level = 2;
  raced.outcome = RaceOutcome::Won;
  RaceReportLog::Record(raced);
  gm->report.mode = "Classic";
  gm->report.level = 2;
  WinLevel2();
  const RaceRewardsReport& paid = RaceReportLog::All().back().rewards;
  ASSERT_TRUE(paid.credited);
  ASSERT_EQ(paid.rows.size(), 4u);
  EXPECT_EQ(paid.rows[0].label, "LVL.REWARD");
  EXPECT_EQ(paid.rows[0].silver, 200);
  EXPECT_EQ(paid.rows[3].amount, "2");
  EXPECT_EQ(paid.stars, 2);
  EXPECT_EQ(paid.silver, Credited());
  EXPECT_EQ(paid.gold, complete->totalgold);
}

TEST_F(ResultScreen, TheDoubleOfferNeedsALoadedVideo) {
  ads.rewardedLoaded = false;
  WinLevel2();
  EXPECT_FALSE(complete->DoubleRewardPanel->activeSelf());
  complete->WatchRewardedForDoubleCoins();
  EXPECT_TRUE(ads.rewardedShown.empty());
  EXPECT_FALSE(ads.success.HasHandlers());
}

TEST_F(ResultScreen, AWatchedVideoDoublesOnceAndHidesTheOffer) {
  WinLevel2();
  ASSERT_TRUE(complete->DoubleRewardPanel->activeSelf());
  const int silver = Silver(), gold = Gold();
  complete->WatchRewardedForDoubleCoins();
  EXPECT_EQ(ads.rewardType, 1);
  EXPECT_EQ(ads.rewardedShown, (std::vector<int>{0}));
  EXPECT_EQ(ads.success.Count(), 1);
  EXPECT_EQ(Silver(), silver) << "nothing is paid before the video has been watched";
  ads.Earn();
  EXPECT_EQ(Silver(), silver + complete->totalsilver);
  EXPECT_EQ(Gold(), gold + complete->totalgold);
  EXPECT_FALSE(complete->DoubleRewardPanel->activeSelf());
  EXPECT_FALSE(ads.success.HasHandlers()) << "the grant removes itself";
  Frames(150, 1.0f / 60.0f);
  EXPECT_EQ(complete->TotalSilverVal->text, std::to_string(2 * complete->totalsilver));
  // A later reward, or another press, pays nothing more.
  ads.Earn();
  complete->WatchRewardedForDoubleCoins();
  ads.Earn();
  EXPECT_EQ(Silver(), silver + complete->totalsilver);
  EXPECT_EQ(ads.rewardedShown.size(), 1u);
  const std::vector<std::string> events = Events();
  EXPECT_EQ(std::vector<std::string>(events.end() - 2, events.end()),
            (std::vector<std::string>{"DoubleReward_2", "RA_2X"}));
}

TEST_F(ResultScreen, TwoRequestsAndOneRewardPayOnce) {
  WinLevel2();
  const int silver = Silver();
  complete->WatchRewardedForDoubleCoins();  // the player skips this video: no reward
  complete->WatchRewardedForDoubleCoins();
  EXPECT_EQ(ads.rewardedShown.size(), 2u);
  EXPECT_EQ(ads.success.Count(), 1) << "one subscription per grant, however often it is asked for";
  ads.Earn();
  EXPECT_EQ(Silver(), silver + complete->totalsilver);
  EXPECT_FALSE(ads.success.HasHandlers());
}

TEST_F(ResultScreen, AnotherKindOfRewardPaysNothing) {
  WinLevel2();
  const int silver = Silver();
  complete->WatchRewardedForDoubleCoins();
  complete->WatchVideoForReward();  // kind 7: the facade notifies nobody
  EXPECT_EQ(ads.rewardType, 7);
  ads.Earn();
  EXPECT_EQ(Silver(), silver);
}

// A video skipped on the screen leaves its grant subscribed; the screen drops it as it goes, so a reward that
// arrives afterwards finds nothing to pay.
TEST_F(ResultScreen, GrantsAreDroppedWhenTheScreenIsLeftOrDestroyed) {
  struct Case {
    const char* how;
    std::function<void(CompleteUI&)> close;
  };
  const Case cases[] = {
      {"menu", [](CompleteUI& c) { c.MainMenu(); }},
      {"restart", [](CompleteUI& c) { c.Restart(); }},
      {"next", [](CompleteUI& c) { c.Next_LC(); }},
      {"scene unloaded", [](CompleteUI& c) { Destroy(c.gameObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // A fresh screen for every case, as every race scene builds its own.
    RaceScreens fresh = BuildRaceScreens(global);
    WireRaceScreens(fresh, *gm, nullptr);
    fresh.complete->Ads = &ads;
    PlayLevel(2);
    fresh.complete->ShowCompleteUI(race);
    fresh.complete->WatchRewardedForDoubleCoins();
    ASSERT_EQ(ads.success.Count(), 1);
    const int silver = Silver();
    c.close(*fresh.complete);
    Frames(1);
    EXPECT_FALSE(ads.success.HasHandlers());
    ads.Earn();
    EXPECT_EQ(Silver(), silver);
    Time::SetTimeScale(1.0f);
  }
}

TEST_F(ResultScreen, TheSkipOfferFollowsTheNewestLevelAndALoadedVideo) {
  struct Case {
    int level;
    bool loaded;
    bool offered;
  };
  // The mode's newest unlocked level is 3.
  for (const Case& c : {Case{3, true, true}, Case{3, false, false}, Case{2, true, false}}) {
    RaceScreens fresh = BuildRaceScreens(global);
    WireRaceScreens(fresh, *gm, nullptr);
    fresh.complete->Ads = &ads;
    ads.rewardedLoaded = c.loaded;
    PlayLevel(c.level);
    fresh.complete->ShowGameFailUI(race);
    EXPECT_EQ(fresh.complete->SkipLevelPanel->activeSelf(), c.offered) << "level " << c.level;
    // Next after a loss only leads to a level that is open already.
    EXPECT_EQ(fresh.complete->Fail_Next_btn->activeSelf(), c.level < 3) << "level " << c.level;
    // Neither offer: the screen says what would open the next level.
    EXPECT_EQ(fresh.complete->FailNotification->activeSelf(), !c.offered && c.level == 3)
        << "level " << c.level;
  }
}

TEST_F(ResultScreen, ASkippedLevelOpensTheNextWithoutCompletingIt) {
  PlayLevel(3);
  complete->ShowGameFailUI(race);
  complete->WatchRewardedForSkipLevel();
  complete->WatchRewardedForSkipLevel();  // the first video was closed early
  EXPECT_EQ(ads.success.Count(), 1);
  EXPECT_EQ(global.CurrentLevel, 3) << "nothing happens before the reward";
  ads.Earn();
  EXPECT_EQ(mode._data.LevelsUnlocked, 4);
  EXPECT_EQ(mode._data.LevelsCompleted, 2);
  EXPECT_EQ(global.CurrentLevel, 4);
  EXPECT_EQ(global.userFlow, UserFlow::Next);
  EXPECT_FALSE(ads.success.HasHandlers());
  ads.Earn();
  EXPECT_EQ(global.CurrentLevel, 4);
}

TEST_F(ResultScreen, NextMovesOnOnceAndLeavesForTheMenuAfterTheLastLevel) {
  PlayLevel(2);
  complete->ShowCompleteUI(race);
  complete->Next_LC();
  complete->Next_LC();  // a second tap while the loading screen comes in
  EXPECT_EQ(global.CurrentLevel, 3);
  EXPECT_EQ(global.userFlow, UserFlow::Next);
  EXPECT_EQ(Events().back(), "Next_Race_2");

  RaceScreens last = BuildRaceScreens(global);
  WireRaceScreens(last, *gm, nullptr);
  last.complete->Ads = &ads;
  PlayLevel(5);
  global.userFlow = UserFlow::startUp;
  last.complete->ShowCompleteUI(race);
  last.complete->Next_LC();
  EXPECT_EQ(global.CurrentLevel, 5);
  EXPECT_EQ(global.userFlow, UserFlow::Next);
  EXPECT_EQ(last.complete->levelLimit, 5);
}

TEST_F(ResultScreen, EveryWayOutSetsTheTimeScaleBackAndRecordsTheFlow) {
  struct Case {
    void (CompleteUI::*action)();
    UserFlow flow;
  };
  for (const Case& c :
       {Case{&CompleteUI::MainMenu, UserFlow::HomeBtn}, Case{&CompleteUI::Restart, UserFlow::restart}}) {
    RaceScreens fresh = BuildRaceScreens(global);
    WireRaceScreens(fresh, *gm, nullptr);
    fresh.complete->Ads = &ads;
    PlayLevel(2);
    fresh.complete->ShowCompleteUI(race);
    Time::SetTimeScale(0.5f);  // the finish flight's slow motion
    (fresh.complete->*c.action)();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(global.userFlow, c.flow);
    EXPECT_EQ(global.CurrentLevel, 2);
  }
}

}  // namespace
}  // namespace hl
