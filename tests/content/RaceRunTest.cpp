// Choosing a race from the command line: which MODE:LEVEL texts are accepted, what the choice changes in the
// shared state (and what it must not change: the mode's progress), and the shape of the race report.
#include <gtest/gtest.h>

#include <string>

#include "content/GameData.h"
#include "content/RaceRun.h"
#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "progress/ModeCatalog.h"
#include "race/RaceReport.h"
#include "support/TempDataFolder.h"
#include "vehicles/PathAutopilot.h"

namespace hl {
namespace {

// Each test gets its own data folder, game data and engine, with progress loaded as a new player
// has it. The autopilot switch and the report log are static, so they are reset by hand.
class RaceRunTest : public ::testing::Test {
 protected:
  // The mode records must load before their progress can be read into them. A fatal failure here
  // keeps the test body from running.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(data.LoadAuthoredData(error)) << error;
    data.modes.LoadAllProgress();
    // Only the first two arcade layouts and the first classic one exist in this engine.
    for (const char* key : {"race/Arcade/1", "race/Arcade/2", "race/Classic/1"})
      Assets::Register(key, [](Transform* parent) { return GameObject::Create("Layout", parent); });
  }
  // Both outlive the fixture: a switch left on or a race left in the log would carry over into the
  // next test.
  void TearDown() override {
    PathAutopilot::Enabled = false;
    RaceReportLog::Clear();
  }

  // Declared first, so the folder exists before the game data is built and is removed only after
  // the engine and the data are gone.
  testing::TempDataFolder folder;
  GameData data;
  Engine engine;
};

// Each rejected text must give one line that starts with the option's name and contains the
// fragment listed beside it.
TEST_F(RaceRunTest, RejectsEveryMalformedOrUnknownChoiceWithOneLine) {
  struct Case {
    const char* text;
    const char* mention;
  };
  // Mode names are case-sensitive. A number out of range, -1 included, gets the range message,
  // while text such as 1x is quoted back. Arcade:3 lies within 1 to 6 and fails only because no
  // layout is registered for it.
  const Case cases[] = {
      {"Arcade", "MODE:LEVEL"},        {"Nowhere:1", "no mode called 'Nowhere'"},
      {"arcade:1", "no mode called"},  {"Arcade:0", "levels 1 to 6"},
      {"Arcade:7", "levels 1 to 6"},   {"Arcade:two", "not 'two'"},
      {"Arcade:1x", "not '1x'"},       {"Arcade:", "not ''"},
      {"Arcade:-1", "levels 1 to"},    {"Arcade:3", "no race layout built"},
      {"Classic:2", "no race layout"},
  };
  for (const Case& c : cases) {
    RaceChoice choice;
    std::string error;
    EXPECT_FALSE(ParseRaceChoice(data.modes, c.text, choice, error)) << c.text;
    EXPECT_NE(error.find(c.mention), std::string::npos) << c.text << " -> " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.text;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix check.
    EXPECT_EQ(error.rfind("--race: ", 0), 0u) << error;
  }
}

TEST_F(RaceRunTest, AcceptsARegisteredLevel) {
  RaceChoice choice;
  std::string error;
  ASSERT_TRUE(ParseRaceChoice(data.modes, "Arcade:2", choice, error)) << error;
  EXPECT_EQ(choice.mode, "Arcade");
  EXPECT_EQ(choice.level, 2);
}

// Classic is still locked for a new player, yet its level 1 can be started directly; the mode's
// saved record must come through unchanged.
TEST_F(RaceRunTest, StartingChoosesTheLevelWithoutUnlockingAnything) {
  Mode_SO* classic = data.modes.Find("Classic");
  ASSERT_NE(classic, nullptr);
  // A copy, not a reference: otherwise the comparison at the end would hold the record against
  // itself.
  const ModeDataToSave before = classic->_data;
  ASSERT_FALSE(before.isModeUnlocked);  // a new player has not opened Classic yet
  std::string error;
  ASSERT_TRUE(StartRaceRun(data, "Classic:1", true, error)) << error;
  EXPECT_EQ(data.globalManager.CurrentMode, classic);
  EXPECT_EQ(data.globalManager.CurrentLevel, 1);
  EXPECT_TRUE(PathAutopilot::Enabled);
  // Comparing the serialized forms covers every saved field at once, not just the unlock flag.
  EXPECT_EQ(ToJson(classic->_data), ToJson(before));
  EXPECT_FALSE(RaceRunFinished());
}

// Arcade:3 is refused for want of a layout. Level 4 is set beforehand so that an overwrite would
// show, and the autopilot is asked for so that switching it on too early would show as well.
TEST_F(RaceRunTest, ABadChoiceChangesNothing) {
  data.globalManager.CurrentLevel = 4;
  PathAutopilot::Enabled = false;
  std::string error;
  EXPECT_FALSE(StartRaceRun(data, "Arcade:3", true, error));
  EXPECT_EQ(data.globalManager.CurrentLevel, 4);
  EXPECT_EQ(data.globalManager.CurrentMode, nullptr);
  EXPECT_FALSE(PathAutopilot::Enabled);
}

// Feeds the log by hand, without driving, to walk through the states of a run: another level
// recorded, this level recorded but unpaid, rewards for a wrong level, and finally this level
// paid. Only the last counts as finished.
TEST_F(RaceRunTest, FinishedOnlyOnceThisRaceIsRecorded) {
  std::string error;
  ASSERT_TRUE(StartRaceRun(data, "Arcade:2", false, error)) << error;
  RaceReport other;
  other.mode = "Arcade";
  other.level = 1;
  RaceReportLog::Record(other);
  // The mode matches but the level does not: 1 was recorded, 2 was chosen.
  EXPECT_FALSE(RaceRunFinished());
  EXPECT_TRUE(RaceRunReportJson(data)["race"].is_null());

  RaceReport mine;
  mine.mode = "Arcade";
  mine.level = 2;
  mine.outcome = RaceOutcome::Won;
  mine.place = 1;
  mine.cars = 4;
  mine.raceTime = 71.5f;
  mine.totalAirTime = 3.25f;
  mine.totalStunts = 2;
  mine.nitrousCollected = 3.0f;
  mine.checkPointsAchieved = 0;
  mine.secondaryMissionCurrent = 7.0f;
  RaceReportLog::Record(mine);
  // The race has ended, but the run goes on to the result screen.
  EXPECT_FALSE(RaceRunFinished());
  // An unpaid race is already in the report, with null in place of its rewards.
  EXPECT_TRUE(RaceRunReportJson(data)["race"]["rewards"].is_null());
  RaceRewardsReport paid;
  paid.credited = true;
  // The totals below agree with these rows: 200 + 50 + 30 + 100 = 380 silver and 1 + 0 + 0 + 2 = 3
  // gold.
  paid.rows = {{"LVL.REWARD", "--", 200, 1},
               {"No. of Stunts", "2", 50, 0},
               {"Air Time", "3s", 30, 0},
               {"Stars Reward", "2", 100, 2}};
  paid.stars = 2;
  paid.silver = 380;
  paid.gold = 3;
  // Rewards attach to a race already recorded under the same mode and level; with none for level 3
  // the call returns false.
  EXPECT_FALSE(RaceReportLog::RecordRewards("Arcade", 3, paid));  // no such race: nothing changes
  EXPECT_FALSE(RaceRunFinished());
  ASSERT_TRUE(RaceReportLog::RecordRewards("Arcade", 2, paid));
  ASSERT_TRUE(RaceRunFinished());

  Json report = RaceRunReportJson(data);
  // Refers into the report above, which therefore has to stay a named variable while the checks
  // read from it.
  const Json& race = report["race"];
  EXPECT_EQ(race["mode"], "Arcade");
  EXPECT_EQ(race["level"], 2);
  EXPECT_EQ(race["won"], true);
  EXPECT_EQ(race["place"], 1);
  EXPECT_EQ(race["cars"], 4);
  EXPECT_FLOAT_EQ(race["time"].get<float>(), 71.5f);
  EXPECT_FLOAT_EQ(race["stats"]["airTime"].get<float>(), 3.25f);
  EXPECT_EQ(race["stats"]["stunts"], 2);
  EXPECT_FLOAT_EQ(race["stats"]["nitroCollected"].get<float>(), 3.0f);
  EXPECT_EQ(race["stats"]["checkPoints"], 0);
  EXPECT_TRUE(race["stats"].contains("drift"));
  // Arcade 2 collects coins: the mission comes from the level's record, the progress from the race.
  EXPECT_EQ(race["mission"]["type"], "CoinsCollection");
  EXPECT_FLOAT_EQ(race["mission"]["target"].get<float>(), 10.0f);
  // The race brought 7 of the 10 coins, so the mission is reported as not complete.
  EXPECT_FLOAT_EQ(race["mission"]["current"].get<float>(), 7.0f);
  EXPECT_EQ(race["mission"]["complete"], false);
  const Json& rewards = race["rewards"];
  ASSERT_EQ(rewards["rows"].size(), 4u);
  EXPECT_EQ(rewards["rows"][1]["label"], "No. of Stunts");
  EXPECT_EQ(rewards["rows"][1]["amount"], "2");
  EXPECT_EQ(rewards["rows"][3]["silver"], 100);
  EXPECT_EQ(rewards["rows"][3]["gold"], 2);
  EXPECT_EQ(rewards["stars"], 2);
  EXPECT_EQ(rewards["silver"], 380);
  EXPECT_EQ(rewards["gold"], 3);
  EXPECT_EQ(rewards["doubled"], false);
  // A win put straight into the log does not move the mode's progress, so level 1 is still the
  // only one unlocked. The modes section also covers modes that were not raced.
  EXPECT_EQ(report["modes"]["Arcade"]["LevelsUnlocked"], 1);
  EXPECT_TRUE(report["modes"].contains("ImpossibleTracks"));
}

// A loss passes through the same gate as a win: recorded first, finished only once its rewards are
// credited, even with no rows or amounts in them.
TEST_F(RaceRunTest, ALostRaceIsFinishedButNotWon) {
  std::string error;
  ASSERT_TRUE(StartRaceRun(data, "Arcade:1", true, error)) << error;
  RaceReport lost;
  lost.mode = "Arcade";
  lost.level = 1;
  lost.outcome = RaceOutcome::Lost;
  lost.place = 3;
  RaceReportLog::Record(lost);
  EXPECT_FALSE(RaceRunFinished());  // the loss screen has not paid yet
  RaceRewardsReport paid;
  paid.credited = true;
  ASSERT_TRUE(RaceReportLog::RecordRewards("Arcade", 1, paid));
  ASSERT_TRUE(RaceRunFinished());
  const Json race = RaceRunReportJson(data)["race"];
  EXPECT_EQ(race["won"], false);
  EXPECT_EQ(race["outcome"], "lost");
  // Unlike Arcade 2, this level has no secondary mission, and the report says so by name instead
  // of leaving the entry out.
  EXPECT_EQ(race["mission"]["type"], "None");
}

// Classic comes first although its layout was registered last, so the order is the catalog's and
// not that of registration. Levels without a layout, such as Arcade:3, are left out.
TEST_F(RaceRunTest, ListsOnlyRegisteredLevelsInModeOrder) {
  std::vector<std::string> levels = ListPlayableLevels(data.modes);
  EXPECT_EQ(levels, (std::vector<std::string>{"Classic:1", "Arcade:1", "Arcade:2"}));
}

}  // namespace
}  // namespace hl
