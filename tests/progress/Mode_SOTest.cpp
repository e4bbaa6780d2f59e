/*
 * Checks how a race mode's progress is earned, saved and restored: wins and skips unlock levels,
 * reaching the last level opens the chained mode, and loading pulls stored numbers back into the
 * mode's range. Most tests fill two modes through Build, act on the first, then compare its _data
 * with the JSON file in a temporary folder. Tests that care about saving also compare the count of
 * text-file writes with a baseline taken after the setup. The final test covers the conversion to
 * and from text with no mode involved.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/storage/TextFile.h"
#include "progress/Mode_SO.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {
using testing::DiagnosticsMention;
using testing::ReadAll;
using testing::WriteRaw;

// Two modes in a chain, as the catalogue builds them: `mode` opens `next`.
class ModeTest : public ::testing::Test {
 protected:
  // Races and TotalLevels are separate fields, so both are set to the same size here; a test that
  // wants them to differ changes one afterwards. next._data is left as it was, so a test that
  // calls Build twice has to clear it itself.
  void Build(int totalLevels, int levelsUnlocked, int levelsCompleted = 0) {
    mode.Type = ModeType::Classic;
    mode.Races.assign(static_cast<std::size_t>(totalLevels), Race{});
    mode.TotalLevels = totalLevels;
    mode.JsonName = "ClassicMode";
    mode.SetNewPlayerData({true, 0, levelsUnlocked, levelsCompleted});
    mode.DependentMode = &next;
    next.Type = ModeType::MegaRamp;
    next.Races.assign(5, Race{});
    next.TotalLevels = 5;
    next.JsonName = "MegaRampMode";
  }
  // The count covers writes to any text file, so a save of the dependent mode shows up here next
  // to this mode's own saves.
  std::uint64_t Writes() const { return TextFile::WriteCount() - writesAtStart; }
  void ResetWrites() { writesAtStart = TextFile::WriteCount(); }

  testing::TempDataFolder folder;
  Mode_SO mode;
  Mode_SO next;
  std::uint64_t writesAtStart = TextFile::WriteCount();
};

TEST_F(ModeTest, CompletionPercentageTruncates) {
  struct Case {
    int completed, total, percent;
  };
  // The result is cut off, not rounded: 7 of 15 is 46.67 and reads 46, 2 of 3 is 66.67 and reads
  // 66. A total of zero yields 0 even with 5 completed, so there is no division by zero.
  for (const Case c : {Case{7, 15, 46}, Case{0, 15, 0}, Case{15, 15, 100}, Case{1, 3, 33}, Case{2, 3, 66},
                       Case{0, 0, 0}, Case{5, 0, 0}}) {
    mode.TotalLevels = c.total;
    mode._data.LevelsCompleted = c.completed;
    EXPECT_EQ(mode.GetCompletionPercentage(), c.percent) << c.completed << "/" << c.total;
  }
}

TEST_F(ModeTest, WinningTheNewestLevelUnlocksTheNextAndCountsIt) {
  Build(10, 3);
  ResetWrites();
  EXPECT_TRUE(mode.RecordWin(3));
  EXPECT_EQ(mode._data.LevelsUnlocked, 4);
  EXPECT_EQ(mode._data.LevelsCompleted, 1);
  // The unlock and the completed count are saved separately, hence two writes for one win.
  EXPECT_EQ(Writes(), 2u);
  // The whole text is compared, which fixes the member order, the indentation and the absence of a
  // final line break.
  EXPECT_EQ(ReadAll(folder.File("ClassicMode.json")),
            "{\n  \"isModeUnlocked\": true,\n  \"VideosWatched\": 0,\n  \"LevelsUnlocked\": 4,\n"
            "  \"LevelsCompleted\": 1\n}");
  EXPECT_EQ(mode.filePath, folder.File("ClassicMode.json"));
}

TEST_F(ModeTest, ReplayingAnOlderLevelChangesNothing) {
  Build(10, 5, 4);
  // Build may save on its own account, so the baseline moves up to here before the calls that must
  // not write.
  ResetWrites();
  EXPECT_FALSE(mode.RecordWin(2));
  EXPECT_FALSE(mode.RecordSkip(2));
  EXPECT_EQ(mode._data, (ModeDataToSave{true, 0, 5, 4}));
  EXPECT_EQ(Writes(), 0u);
}

TEST_F(ModeTest, SkippingUnlocksButDoesNotCount) {
  Build(10, 3, 2);
  EXPECT_TRUE(mode.RecordSkip(3));
  EXPECT_EQ(mode._data.LevelsUnlocked, 4);
  EXPECT_EQ(mode._data.LevelsCompleted, 2);
  // Two completed levels of ten give 20; the skipped level adds nothing to the percentage.
  EXPECT_EQ(mode.GetCompletionPercentage(), 20);
}

TEST_F(ModeTest, WinsOnTheLastLevelCountUpToAllLevels) {
  Build(10, 1);
  // Nine skips walk the newest level from 1 to 10 while the completed count stays at 0.
  for (int level = 1; level < 10; ++level) ASSERT_TRUE(mode.RecordSkip(level));
  EXPECT_EQ(mode._data.LevelsUnlocked, 10);
  EXPECT_EQ(mode.GetCompletionPercentage(), 0);
  // The last level stays the newest one, so each further win on it still counts: ten wins lift the
  // count from 0 to 10, and wins eleven and twelve meet the cap of ten levels.
  for (int win = 1; win <= 12; ++win) mode.RecordWin(10);
  EXPECT_EQ(mode._data.LevelsUnlocked, 10);
  EXPECT_EQ(mode._data.LevelsCompleted, 10);
  EXPECT_EQ(mode.GetCompletionPercentage(), 100);
}

TEST_F(ModeTest, DependentModeOpensWhenTheLastLevelUnlocksAndOnlyThen) {
  for (bool skip : {false, true}) {
    Build(10, 9);
    // The first pass leaves the dependent mode open, and Build does not reset it, so without this
    // the second pass would have nothing to open.
    next._data = {};
    ResetWrites();
    EXPECT_TRUE(skip ? mode.RecordSkip(9) : mode.RecordWin(9));
    EXPECT_EQ(mode._data.LevelsUnlocked, 10);
    EXPECT_EQ(next._data, (ModeDataToSave{true, 0, 1, 0})) << skip;
    EXPECT_NE(ReadAll(folder.File("MegaRampMode.json")).find("\"isModeUnlocked\": true"), std::string::npos);
    EXPECT_EQ(Writes(), skip ? 2u : 3u);  // the dependent mode's file, then this mode's (twice for a win)

    // Progress made in the dependent mode is never touched again by this mode.
    next.RecordWin(1);
    // The win above moved the dependent mode on from its opening state {true, 0, 1, 0}, so opening
    // it a second time from scratch would show in the comparison below.
    const ModeDataToSave progressed = next._data;
    mode.RecordWin(10);
    mode.RecordWin(10);
    EXPECT_EQ(next._data, progressed);
  }
}

TEST_F(ModeTest, AnAlreadyOpenDependentModeIsLeftAlone) {
  Build(3, 2);
  next._data = {true, 2, 4, 3};
  ResetWrites();
  // This win takes a three-level mode from level 2 to its last level, the very step that opens a
  // locked dependent mode.
  mode.RecordWin(2);
  EXPECT_EQ(next._data, (ModeDataToSave{true, 2, 4, 3}));
  // The missing file shows that the open mode was not even saved again with the same values.
  EXPECT_FALSE(std::filesystem::exists(folder.File("MegaRampMode.json")));
}

TEST_F(ModeTest, SingleLevelModeNeverOpensItsDependent) {
  // The only level is open from the start, so no unlock step ever reaches the last level, and that
  // step is what opens the dependent mode.
  Build(1, 1);
  mode.RecordWin(1);
  mode.RecordSkip(1);
  mode.UnlockNextLevel();
  EXPECT_FALSE(next._data.isModeUnlocked);
  EXPECT_EQ(mode._data.LevelsCompleted, 1);
  EXPECT_EQ(mode.GetCompletionPercentage(), 100);
}

TEST_F(ModeTest, UnlockModeOpensTheFirstLevelWithoutLoweringProgress) {
  Build(5, 0);
  // Build hands out an open mode, so the locked state has to be put back by hand.
  mode._data.isModeUnlocked = false;
  mode.UnlockMode();
  EXPECT_EQ(mode._data, (ModeDataToSave{true, 0, 1, 0}));
  // With four levels open, a second UnlockMode must keep them and not fall back to the first
  // level.
  mode._data.LevelsUnlocked = 4;
  mode.UnlockMode();
  EXPECT_EQ(mode._data.LevelsUnlocked, 4);
}

TEST_F(ModeTest, LoadCreatesReadsAndRecovers) {
  Build(5, 1);
  mode.Initialize();  // new installation: the authored progress is written
  EXPECT_NE(ReadAll(folder.File("ClassicMode.json")).find("\"LevelsUnlocked\": 1"), std::string::npos);

  WriteRaw(folder.File("ClassicMode.json"),
           R"({"isModeUnlocked":true,"VideosWatched":2,"LevelsUnlocked":3,"LevelsCompleted":2})");
  mode.GetFromJson();
  EXPECT_EQ(mode._data, (ModeDataToSave{true, 2, 3, 2}));

  // Text that cannot be parsed leaves the progress of the previous load in memory. That progress
  // is written over the broken file, and a diagnostic names the file.
  WriteRaw(folder.File("ClassicMode.json"), "{ definitely not json");
  mode.GetFromJson();
  EXPECT_EQ(mode._data, (ModeDataToSave{true, 2, 3, 2}));
  EXPECT_NE(ReadAll(folder.File("ClassicMode.json")).find("\"LevelsUnlocked\": 3"), std::string::npos);
  EXPECT_TRUE(DiagnosticsMention("ClassicMode.json"));
}

TEST_F(ModeTest, MissingMembersReadAsFalseOrZero) {
  Build(5, 0);
  // The starting data decides what an empty file means: here it is locked, so absent members stay
  // false or zero. With an open starting mode the same file loads as open, as the next test shows.
  mode.SetNewPlayerData({});  // a mode that starts locked
  WriteRaw(folder.File("ClassicMode.json"), R"({"LevelsUnlocked": 2})");
  mode.GetFromJson();
  // Two unlocked levels are accepted in a mode that is itself locked; the one value does not
  // correct the other.
  EXPECT_EQ(mode._data, (ModeDataToSave{false, 0, 2, 0}));
  WriteRaw(folder.File("ClassicMode.json"), "{}");
  mode.GetFromJson();
  EXPECT_EQ(mode._data, (ModeDataToSave{}));
}

TEST_F(ModeTest, LoadedProgressIsKeptWithinTheMode) {
  Build(5, 1);  // a mode every new player has
  struct Case {
    const char* text;
    ModeDataToSave expected;
  };
  // Numbers outside the five levels are pulled to the nearest limit: 99 unlocked and 42 completed
  // both become 5, while -3 unlocked becomes 1 and -1 completed becomes 0.
  const Case cases[] = {
      {"{}", {true, 0, 1, 0}},  // the starting mode cannot be lost to a cleared file
      {R"({"isModeUnlocked": true, "LevelsUnlocked": 99, "LevelsCompleted": 42})", {true, 0, 5, 5}},
      {R"({"isModeUnlocked": true, "LevelsUnlocked": -3, "LevelsCompleted": -1})", {true, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    WriteRaw(folder.File("ClassicMode.json"), c.text);
    // Emptied for each case, so that the check below sees what this load reported and not an
    // earlier one.
    Debug::ClearDiagnostics();
    mode.GetFromJson();
    EXPECT_EQ(mode._data, c.expected) << c.text;
    EXPECT_FALSE(Debug::Diagnostics().empty()) << c.text;
    ModeDataToSave saved;
    std::string problem;
    ASSERT_TRUE(ParseModeData(ReadAll(folder.File("ClassicMode.json")), saved, problem));
    EXPECT_EQ(saved, c.expected) << c.text;  // the corrected progress is what the file holds now
  }
}

TEST_F(ModeTest, FailedSaveKeepsProgressInMemoryAcrossAReload) {
  Build(5, 2);
  mode.SaveIntoJson();
  const std::string before = ReadAll(folder.File("ClassicMode.json"));
  std::filesystem::remove(folder.File("ClassicMode.json"));
  // A directory under the file's own name makes the save fail. The file has to be removed first,
  // since both cannot exist under one name.
  std::filesystem::create_directory(folder.File("ClassicMode.json"));
  mode.RecordWin(2);  // both saves fail, nothing throws
  EXPECT_EQ(mode._data.LevelsUnlocked, 3);
  std::filesystem::remove(folder.File("ClassicMode.json"));
  WriteRaw(folder.File("ClassicMode.json"), before);
  // The restored file still says two levels while memory holds three. The reload keeps the higher
  // progress and writes it back to the file.
  mode.GetFromJson();  // the menu's reload
  EXPECT_EQ(mode._data.LevelsUnlocked, 3);
  EXPECT_NE(ReadAll(folder.File("ClassicMode.json")).find("\"LevelsUnlocked\": 3"), std::string::npos);
}

TEST_F(ModeTest, RaceForLevelIsBoundsChecked) {
  Build(3, 1);
  mode.Races.push_back(Race{});  // authored but not playable
  mode.Races[2].Objective = "third";
  // Levels count from 1, so level 3 is Races[2]. Level 4 has an entry in Races, yet it is refused
  // because TotalLevels is 3.
  EXPECT_EQ(mode.RaceForLevel(3)->Objective, "third");
  EXPECT_EQ(mode.RaceForLevel(0), nullptr);
  EXPECT_EQ(mode.RaceForLevel(4), nullptr);
  EXPECT_TRUE(DiagnosticsMention("no level 4"));
}

TEST(ModeDataToSave, SavedTextRoundTrips) {
  ModeDataToSave d{true, 1, 3, 2};
  ModeDataToSave back;
  std::string problem;
  ASSERT_TRUE(ParseModeData(JsonToText(ToJson(d)), back, problem));
  EXPECT_EQ(back, d);
  // The number 1 is not taken for true: the member must be a JSON boolean, and the problem text
  // names the one that is wrong.
  EXPECT_FALSE(ParseModeData(R"({"isModeUnlocked": 1})", back, problem));
  EXPECT_NE(problem.find("isModeUnlocked"), std::string::npos);
}

}  // namespace
}  // namespace hl
