// The quick restart, in whole games: a race restarted half way is back at the start line exactly as a
// fresh race is and runs to the same result, and the restart skips the loading screen, the fly-in and the
// ad.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "RaceSceneHarness.h"
#include "support/AuthoredLevels.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "progress/GlobalManager.h"
#include "race/GameManager.h"
#include "race/PathController.h"
#include "race/PositionManager.h"
#include "race/RaceReport.h"
#include "services/Loading.h"
#include "vehicles/CarController_QV.h"

namespace hl {
namespace {

using testing::RaceSceneHarness;

constexpr const char* kRace = "Arcade:1";
constexpr long long kCap = 60LL * 60 * 4;

bool Racing() {
  const GameManager* gm = GameManager::Instance;
  return gm && !gm->IsGamePlayHalted && !gm->isCompleted && !gm->IsGameFailed;
}

bool LastRaceEndedAndPaid() {
  const auto& all = RaceReportLog::All();
  return !all.empty() && all.back().outcome != RaceOutcome::Unfinished && all.back().rewards.credited;
}

// What the race is made of as it leaves the start line: the controller's clock, statistics and mission,
// the standings, where every car is, and which scene objects are active (collected pickups and broken
// boards are inactive, spent effects gone).
std::string StartLine() {
  const GameManager& gm = *GameManager::Instance;
  Json state = Json::object();
  state["timer"] = gm.Timer;
  state["stats"] = {gm.Nitrous,    gm.NitrousCollected, gm.TotalAirTime,
                    gm.TotalDrift, gm.TotalStunts,      gm.CheckPointsAchieved};
  state["mission"] = {gm.SecondaryMissionCurrent, gm.isSecondaryMissionComplete};
  state["places"] = gm.positionmanager->positions;
  Json cars = Json::array();
  for (const PathController* car : gm.positionmanager->cars) {
    const Vector3 p = car->transform().position();
    cars.push_back({std::round(p.x * 10), std::round(p.z * 10)});  // the spawn grid, not the hover bob
  }
  state["cars"] = cars;
  // The loading screen is left out: a fresh race starts while it fades out, a restarted one never shows it.
  const Transform& loading = gm.Loading_obj->transform();
  std::vector<std::string> active;
  for (const auto& object : Engine::Current()->Objects())
    if (object && object->activeInHierarchy() && !object->transform().IsChildOf(loading))
      active.push_back(object->name);
  std::sort(active.begin(), active.end());
  state["active"] = active;
  return state.dump();
}

void TutorialsDone(RaceSceneHarness& game) {
  game.data->globalManager.playerData.isArcadeUITutorialCompleted = true;
  game.data->globalManager.playerData.isStuntUITutorialCompleted = true;
}

TEST(QuickRestartTest, ARaceRestartedHalfWayIsBackAtTheStartLineAsAFreshRaceIs) {
  std::string fresh;
  long long freshStartFrames = 0;
  {
    RaceSceneHarness game(5);
    TutorialsDone(game);
    ASSERT_TRUE(game.Start(kRace, true));
    ASSERT_TRUE(game.RunUntil(Racing, kCap));
    freshStartFrames = game.frames;
    fresh = StartLine();
  }
  RaceSceneHarness game(5);
  TutorialsDone(game);
  ASSERT_TRUE(game.Start(kRace, true));
  ASSERT_TRUE(game.RunUntil(Racing, kCap));
  game.Frames(60 * 14);  // past pickups and nitro zones, the pack shuffled
  ASSERT_TRUE(Racing());
  ASSERT_NE(StartLine(), fresh);
  ASSERT_TRUE(GameManager::Instance->QuickRestart());
  EXPECT_FALSE(GameManager::Instance->QuickRestart()) << "a second press while leaving is refused";
  const long long pressed = game.frames;
  game.Frame();  // the scene is rebuilt at the start of the next frame
  ASSERT_TRUE(game.RunUntil(Racing, kCap));
  EXPECT_EQ(StartLine(), fresh);
  // No loading screen, no fly-in: the countdown alone.
  EXPECT_LT(game.frames - pressed, freshStartFrames / 2);
  EXPECT_FALSE(GameManager::Instance->Loading_obj->GetComponent<Canvas>()->enabled());
  // The race that was left is recorded unfinished; the restarted one runs to its own result.
  ASSERT_TRUE(game.RunUntil(LastRaceEndedAndPaid, kCap));
  ASSERT_EQ(RaceReportLog::All().size(), 2u);
  EXPECT_EQ(RaceReportLog::All()[0].outcome, RaceOutcome::Unfinished);
  EXPECT_EQ(RaceReportLog::All()[1].outcome, RaceOutcome::Won);
}

}  // namespace
}  // namespace hl

namespace hl {
namespace {

// Drives `framesBeforeRestart` frames of a race, quick-restarts, and drives the restarted race to its
// result: that race's report, as text.
std::string RestartedRace(long long framesBeforeRestart) {
  RaceSceneHarness game(5);
  TutorialsDone(game);
  if (!game.Start(kRace, true)) return "";
  EXPECT_TRUE(game.RunUntil(Racing, kCap));
  game.Frames(framesBeforeRestart);
  EXPECT_TRUE(GameManager::Instance->QuickRestart());
  game.Frame();
  EXPECT_TRUE(game.RunUntil(LastRaceEndedAndPaid, kCap));
  return ToJson(RaceReportLog::All().back()).dump();
}

// Nothing of a race survives its quick restart: one restarted half way, after pickups, overtakes, nitro and
// opponents choosing their pace, ends to the last digit as one restarted before anybody had moved.
TEST(QuickRestartTest, WhatHappenedBeforeARestartDoesNotChangeTheRestartedRace) {
  const std::string atTheLine = RestartedRace(0);
  ASSERT_FALSE(atTheLine.empty());
  EXPECT_EQ(RestartedRace(60 * 14), atTheLine);
}

}  // namespace
}  // namespace hl

namespace hl {
namespace {

// A fresh race of `race`, or one restarted `framesBeforeRestart` frames after it started, driven to its
// result: that race's report. "frames" counts from the scene's start, so it tells the long start sequence
// of a fresh race from the short one of a restart and is left out.
std::string ReportOfRace(const std::string& race, long long framesBeforeRestart) {
  RaceSceneHarness game(5);
  TutorialsDone(game);
  if (!game.Start(race, true)) return "";
  EXPECT_TRUE(game.RunUntil(Racing, kCap));
  if (framesBeforeRestart >= 0) {
    game.Frames(framesBeforeRestart);
    EXPECT_TRUE(GameManager::Instance->QuickRestart());
    game.Frame();
  }
  EXPECT_TRUE(game.RunUntil(LastRaceEndedAndPaid, kCap)) << race;
  Json report = ToJson(RaceReportLog::All().back());
  report.erase("frames");
  return report.dump(1);
}

// The start sequence a fresh race floats the cars through is four times as long as a restart's, and the
// opponents choose their pace behind a loading screen that only a fresh race shows; contacts between six
// cars, boards breaking and jumps make any difference left at the line grow into another result.
class RestartedRaceEndsAsAFreshOne : public ::testing::TestWithParam<std::string> {};

TEST_P(RestartedRaceEndsAsAFreshOne, ToTheLastDigit) {
  const std::string fresh = ReportOfRace(GetParam(), -1);
  ASSERT_FALSE(fresh.empty());
  EXPECT_EQ(ReportOfRace(GetParam(), 60 * 10), fresh);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, RestartedRaceEndsAsAFreshOne,
                         ::testing::ValuesIn(testing::AuthoredLevels()),
                         [](const auto& info) { return testing::LevelTestName(info.param); });

}  // namespace
}  // namespace hl
