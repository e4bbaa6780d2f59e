/*
 * Checks small race displays and the JSON form of a race report. The displays sit on bare game
 * objects with their own texts, without a race scene, and are advanced in frames of 0.02 s or
 * called directly. The stopwatch keeps its counts in statics, so its test sets them before use and
 * clears them afterwards.
 */
#include "TestEngine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "race/LapTimeManager.h"
#include "race/RaceReport.h"
#include "race/ShipUI.h"
#include "race/Timer.h"

namespace hl {
namespace {

Text* MakeText(const char* name) { return GameObject::Create(name)->AddComponent<Text>(); }

TEST_F(EngineTest, ACountdownShowsItsDecimalsAndFiresOnce) {
  for (const auto& [type, shown] : std::vector<std::pair<TimeShowType, std::string>>{
           {TimeShowType::F0, "1"}, {TimeShowType::F2, "0.90"}}) {
    auto* countdown = GameObject::Create("Countdown")->AddComponentWith<Timer>([&](Timer& t) {
      t.Duration = 1.0f;
      t.ShowType = type;
      t.TimerVal = MakeText("Value");
    });
    int fired = 0;
    countdown->OnTimerReach.Add(&fired, [&fired] { ++fired; });
    // Five frames use up 0.1 s and leave 0.9: rounded to 1 without decimals, 0.90 with two. The 60
    // frames after that run on past the end at 1 s, where a second call would show.
    Frames(5);
    EXPECT_EQ(countdown->TimerVal->text, shown);
    Frames(60);
    EXPECT_EQ(fired, 1);
  }
}

TEST_F(EngineTest, TheLapStopwatchCarriesTenthsIntoSecondsAndSecondsIntoMinutes) {
  LapTimeManager::MinuteCount = 0;
  LapTimeManager::SecondCount = 59;
  // 9.9 tenths plus the 0.2 of one frame passes 10, so the seconds go from 59 to 60 and carry on
  // into the minute.
  LapTimeManager::MilliCount = 9.9f;
  GameObject* panel = GameObject::Create("RaceEnded");
  auto* watch = GameObject::Create("Stopwatch")->AddComponentWith<LapTimeManager>([&](LapTimeManager& w) {
    w.MinuteBox = MakeText("Min");
    w.SecondBox = MakeText("Sec");
    w.MilliBox = MakeText("Milli");
    // Set inside the callback, because the panel must already be hidden when AddComponentWith
    // returns, before a frame has run.
    w.raceEndedPanel = panel;
  });
  EXPECT_FALSE(panel->activeSelf());
  Frames(1);
  EXPECT_EQ(watch->SecondBox->text, "00.");
  EXPECT_EQ(watch->MinuteBox->text, "01\"");
  EXPECT_EQ(watch->MilliBox->text, "0");
  LapTimeManager::SecondCount = 6;
  LapTimeManager::MilliCount = 9.9f;
  Frames(1);
  EXPECT_EQ(watch->SecondBox->text, "07.");
  // RaceHeaders expects these counts to be zero, and they outlive this test's objects.
  LapTimeManager::MinuteCount = LapTimeManager::SecondCount = 0;
  LapTimeManager::MilliCount = LapTimeManager::rawTime = 0.0f;
}

TEST_F(EngineTest, TheShipReadoutShowsLapsUntilTheLastAndWholeSpeeds) {
  auto* ui = GameObject::Create("Ship")->AddComponent<ShipUI>();
  ui->lapText = MakeText("Lap");
  ui->speedText = MakeText("Speed");
  ui->SetLapDisplay(2, 3);
  EXPECT_EQ(ui->lapText->text, "2/3");
  // Lap 4 of 3 is past the end, so the text of the previous call stays.
  ui->SetLapDisplay(4, 3);
  EXPECT_EQ(ui->lapText->text, "2/3");
  // The fraction is cut off, not rounded.
  ui->SetSpeedDisplay(87.9f);
  EXPECT_EQ(ui->speedText->text, "87");
}

TEST(RaceReportJson, TheRaceKeyHoldsResultStatsAndMission) {
  RaceReport report;
  report.mode = "Arcade";
  report.level = 4;
  report.outcome = RaceOutcome::Won;
  // Second place with a won outcome: the won key follows outcome, not place.
  report.place = 2;
  report.cars = 5;
  report.raceTime = 61.5f;
  report.totalStunts = 3;
  report.checkPointsAchieved = 2;
  report.missionType = "CoinsCollection";
  report.missionTarget = 10.0f;
  report.secondaryMissionCurrent = 7.0f;
  const Json json = ToJson(report);
  EXPECT_EQ(json["mode"], "Arcade");
  EXPECT_EQ(json["level"], 4);
  EXPECT_EQ(json["won"], true);
  EXPECT_EQ(json["outcome"], "won");
  EXPECT_EQ(json["place"], 2);
  EXPECT_EQ(json["cars"], 5);
  EXPECT_FLOAT_EQ(json["time"].get<float>(), 61.5f);
  EXPECT_EQ(json["stats"]["stunts"], 3);
  EXPECT_EQ(json["stats"]["checkPoints"], 2);
  EXPECT_TRUE(json["stats"].contains("airTime") && json["stats"].contains("drift") &&
              json["stats"].contains("nitroCollected"));
  EXPECT_EQ(json["mission"]["type"], "CoinsCollection");
  EXPECT_FLOAT_EQ(json["mission"]["target"].get<float>(), 10.0f);
  EXPECT_FLOAT_EQ(json["mission"]["current"].get<float>(), 7.0f);
  // A fresh report is Unfinished, which counts as not won.
  EXPECT_EQ(ToJson(RaceReport{})["won"], false);
  EXPECT_STREQ(NameOf(RaceOutcome::Lost), "lost");
}

}  // namespace
}  // namespace hl
