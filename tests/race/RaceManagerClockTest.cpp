/*
 * Runs a race scene in frames of 0.02 s and checks the race clock: what the display shows, when it
 * runs or stands still, the low-time warning, and what its expiry does. Rules are put into
 * layoutSetup before the scene is built, so that they are there when the race loads. Tests then
 * set gm->Timer close to a limit so that the next frame crosses it, instead of waiting the time
 * out.
 */
#include "platform/tween/Tweens.h"
#include "support/RaceSceneFixture.h"

namespace hl {
namespace {

class RaceClock : public testing::RaceScene {
 protected:
  void StartWith(std::function<void(RaceManager_QV&)> rules) {
    layoutSetup = std::move(rules);
    Build();
    ASSERT_TRUE(StartRace());
  }
  // Puts the player well ahead of the grid, so an opponent is always last.
  void PlayerLeads() {
    Car()->GetComponent<Rigidbody>()->SetPosition({0.0f, 0.0f, 15.0f});
    CarTransform().SetPosition({0.0f, 0.0f, 15.0f});
  }
};

TEST_F(RaceClock, TheClockShowsWholeMinutesAndSecondsWithTwoDecimals) {
  StartWith([](RaceManager_QV& r) {
    r.isReverseTimer = true;
    r.TimeRequired = 100;
  });
  // One frame takes off 0.02 and leaves 83.456: one whole minute and 23.456 s, which the display
  // rounds to 23.46.
  gm->Timer = 83.476f;
  Frames(1);
  EXPECT_NEAR(gm->Timer, 83.456f, 1e-4f);
  EXPECT_EQ(hud->Min->text, "1");
  EXPECT_EQ(hud->Sec->text, "23.46");
}

TEST_F(RaceClock, RunningOutStopsTheClockAtNoughtAndLosesTheRace) {
  StartWith([](RaceManager_QV& r) {
    r.isReverseTimer = true;
    r.TimeRequired = 10;
  });
  gm->Timer = 0.0f;
  Frames(1);
  EXPECT_EQ(hud->Min->text, "0");
  EXPECT_EQ(hud->Sec->text, "0.00");
  EXPECT_TRUE(gm->IsGameFailed);
  const float stopped = gm->Timer;
  Frames(5);
  EXPECT_FLOAT_EQ(gm->Timer, stopped) << "the clock stops once the race has ended";
}

// StartRace is not used, so the loop can watch the frames in which the race is loaded but still
// halted. Their count must be above zero, or the check inside the loop never ran; the limit of 20
// keeps a race that does not start from hanging the test.
TEST_F(RaceClock, TheClockIsIdleUntilTheRaceRuns) {
  layoutSetup = [](RaceManager_QV& r) {
    r.isReverseTimer = true;
    r.TimeRequired = 60;
  };
  Build();
  int halfwayFrames = 0;
  for (int i = 0; i < 20 && gm->IsGamePlayHalted; ++i) {
    Frames(1);
    if (gm->MyRace && gm->MyRace->GM && gm->IsGamePlayHalted) {
      ++halfwayFrames;
      EXPECT_FLOAT_EQ(gm->Timer, 60.0f) << "the clock waits for the start";
    }
  }
  EXPECT_GT(halfwayFrames, 0);
  ASSERT_FALSE(gm->IsGamePlayHalted);
  Frames(3);
  EXPECT_LT(gm->Timer, 60.0f);
  gm->IsGamePlayHalted = true;
  const float paused = gm->Timer;
  Frames(3);
  EXPECT_FLOAT_EQ(gm->Timer, paused);
}

TEST_F(RaceClock, TheLowTimeWarningStartsOnceBelowFiveSecondsAndStopsWhenTimeIsAdded) {
  StartWith([](RaceManager_QV& r) {
    r.isReverseTimer = true;
    r.TimeRequired = 60;
    r.isCheckPoints = true;
    r.CheckPoints = {{nullptr, 10}};
  });
  // The next frame brings the clock to 4.99, just under the limit.
  gm->Timer = 5.01f;
  Frames(1);
  EXPECT_TRUE(gm->MyRace->isLowSpeed);
  EXPECT_EQ(hud->Min->color, Colors::Yellow);
  EXPECT_EQ(hud->Sec->color, Colors::Yellow);
  EXPECT_FLOAT_EQ(hud->Sec->transform().localScale().x, 1.4f);
  EXPECT_TRUE(Tweens::IsTweening(hud->TimerPanel->transform()));
  Frames(10);
  EXPECT_GT(hud->TimerPanel->transform().localScale().x, 1.0f) << "the panel pulses";

  // Ten more frames have left about 4.79 s; the check point's 10 s bring that to about 14.8.
  gm->CheckPointReached();  // lifts the clock above five seconds
  Frames(1);
  EXPECT_FALSE(gm->MyRace->isLowSpeed);
  EXPECT_EQ(hud->Min->color, Colors::White);
  EXPECT_FLOAT_EQ(hud->Sec->transform().localScale().x, 1.0f);
  Frames(30);
  EXPECT_FLOAT_EQ(hud->TimerPanel->transform().localScale().x, 1.0f);
}

TEST_F(RaceClock, AFinishingFirstRaceCountsUpFromZeroAndPulsesAtFirst) {
  StartWith([](RaceManager_QV& r) {
    r.winFactor = WinFactor::FinishingFirst;
    r.isForwardTimer = false;  // recomputed at load
  });
  EXPECT_TRUE(gm->MyRace->isForwardTimer);
  const float start = gm->Timer;
  EXPECT_LT(start, 0.1f);
  Frames(10);
  EXPECT_NEAR(gm->Timer, start + 0.2f, 1e-4f);
  EXPECT_TRUE(gm->MyRace->isLowSpeed);
  // 250 frames are another 5 s, so the clock reaches about 5.2 and leaves the opening five seconds
  // in which it pulses.
  Frames(250);
  EXPECT_FALSE(gm->MyRace->isLowSpeed);
  EXPECT_FALSE(gm->IsGameFailed);
}

TEST_F(RaceClock, ThreeEliminationRoundsThenTheFourthExpiryWins) {
  opponentNames = {"Ava", "Ben", "Cal"};
  StartWith([](RaceManager_QV& r) {
    r.isReverseTimer = true;
    r.TimeRequired = 1;
    r.isTimeElimination = true;
    r.eliminationTimes = {10, 20, 30};
  });
  EXPECT_FALSE(hud->ProgressBar->activeSelf());
  EXPECT_FALSE(pm->showProgress);
  PlayerLeads();
  Frames(2);
  std::vector<std::string> notices;
  for (int round = 0; round < 3; ++round) {
    // One frame takes this below zero and ends the round. The notice is read at once, because the
    // next round overwrites it.
    gm->Timer = 0.01f;
    Frames(1);
    notices.push_back(noteText->text);
    Frames(1);
  }
  // The grid stands in spawn order, so the car furthest back goes first.
  EXPECT_EQ(notices,
            (std::vector<std::string>{"Cal is eliminated", "Ben is eliminated", "Ava is eliminated"}));
  EXPECT_EQ(pm->Names, (std::vector<std::string>{"You"}));
  // 1 + 10 + 20 + 30 = 61: each round adds its own time, and the index ends on 2, the last entry
  // of the list.
  EXPECT_EQ(gm->MyRace->TimeRequired, 61);
  EXPECT_EQ(gm->MyRace->eliminationIndex, 2);
  EXPECT_FALSE(gm->IsGamePlayHalted);
  // With no opponent left the race still runs; this fourth expiry is what ends it, as a win.
  gm->Timer = 0.01f;
  Frames(1);
  EXPECT_EQ(noteText->text, "You Won! You Eliminated all Opponents");
  EXPECT_TRUE(gm->do_once);
  EXPECT_FALSE(gm->IsGameFailed);
  EXPECT_EQ(mode._data.LevelsUnlocked, 3);
}

TEST_F(RaceClock, ThePlayerInLastPlaceWhenARoundEndsLosesTheRace) {
  StartWith([](RaceManager_QV& r) {
    r.isReverseTimer = true;
    r.TimeRequired = 1;
    r.isTimeElimination = true;
    r.eliminationTimes = {10};
  });
  // Behind the whole grid, so the player is last when the round ends. The race is lost and all
  // three cars stay listed.
  Car()->GetComponent<Rigidbody>()->SetPosition({0.0f, 0.0f, -30.0f});
  CarTransform().SetPosition({0.0f, 0.0f, -30.0f});
  Frames(2);
  gm->Timer = 0.01f;
  Frames(1);
  EXPECT_TRUE(gm->IsGameFailed);
  EXPECT_EQ(pm->cars.size(), 3u);
  EXPECT_EQ(noteText->text, "Level Fail! You are Eliminated");
}

TEST_F(RaceClock, AllOpponentsSpawnedShowsTheCarCount) {
  Build();
  Text* total = GameObject::Create("Total")->AddComponent<Text>();
  // Set before the start, because the total is written while the race starts.
  pm->TotalCarsText = total;
  ASSERT_TRUE(StartRace());
  EXPECT_EQ(total->text, "3");
}

}  // namespace
}  // namespace hl
