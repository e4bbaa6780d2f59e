/*
 * Checks the store of fastest times, splits and stars, kept per mode name and level. Finishes go
 * in through RecordFinish, come back through Find, and are read again by a second store to prove
 * that they reached the file. Damaged files are put in place by hand, to show that a load rejects
 * them without losing what memory holds.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Debug.h"
#include "progress/PersonalBests.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

using testing::DiagnosticsMention;
using testing::ReadAll;
using testing::TempDataFolder;
using testing::WriteRaw;

class PersonalBestsTest : public ::testing::Test {
 protected:
  // Declared before the store, so the temporary folder is set up first and is removed after the
  // store is gone.
  TempDataFolder folder;
  PersonalBests bests;
  std::string File() const { return folder.File(PersonalBests::kFileName); }
};

TEST_F(PersonalBestsTest, KeepsTheFastestTimeWithItsSplitsAndTheMostStars) {
  struct Case {
    float time;
    int stars;
    bool newTime, moreStars;
    float bestTime;
    int bestStars;
  };
  const Case cases[] = {
      {30.0f, 1, true, true, 30.0f, 1},    // the first finish is a best
      {31.0f, 1, false, false, 30.0f, 1},  // slower
      {30.0f, 1, false, false, 30.0f, 1},  // a tie is not a new best
      {25.0f, 2, true, true, 25.0f, 2},
      {26.0f, 3, false, true, 25.0f, 3},  // more stars on another clock (a check point's bonus)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    // The splits are derived from the time, so they tell which finish they belong to. After the 26
    // s run with three stars they must still be 8.33 and 12.5, those of the 25 s run.
    const std::vector<float> splits{c.time / 3, c.time / 2};
    BestUpdate update = bests.RecordFinish("Arcade", 2, c.time, c.stars, splits);
    EXPECT_EQ(update.newTime, c.newTime);
    EXPECT_EQ(update.moreStars, c.moreStars);
    EXPECT_EQ(update.best.time, c.bestTime);
    EXPECT_EQ(update.best.stars, c.bestStars);
    EXPECT_EQ(update.best.splits, (std::vector<float>{c.bestTime / 3, c.bestTime / 2}));
  }
  EXPECT_EQ(bests.Find("Arcade", 1), nullptr);
  EXPECT_EQ(bests.Find("Classic", 2), nullptr);
  // What is saved is what a new run reads.
  PersonalBests reread;
  // Load is not called: a fresh store already answers its first Find from the file.
  ASSERT_NE(reread.Find("Arcade", 2), nullptr);
  EXPECT_EQ(*reread.Find("Arcade", 2), *bests.Find("Arcade", 2));
}

TEST_F(PersonalBestsTest, ANonsenseFinishIsNotKept) {
  // NaN fails every ordered comparison, so it needs a case of its own beside zero and negative
  // times.
  for (float time : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_FALSE(bests.RecordFinish("Arcade", 1, time, 3, {}).newTime) << time;
    EXPECT_EQ(bests.Find("Arcade", 1), nullptr) << time;
  }
}

// A damaged file is reported, kept aside and rewritten from memory; nothing already in memory is lost.
TEST_F(PersonalBestsTest, ADamagedFileIsKeptAsideAndRewrittenFromMemory) {
  // One bad value condemns its whole file, whether it is out of range, of the wrong type or inside
  // the splits.
  const char* damaged[] = {
      "{ not json",
      R"({"levels": []})",
      R"({"levels": {"Arcade:1": {"time": -1, "stars": 1}}})",
      R"({"levels": {"Arcade:1": {"time": 20, "stars": 7}}})",
      R"({"levels": {"Arcade:1": {"time": "fast", "stars": 1}}})",
      R"({"levels": {"Arcade:1": {"time": 20, "stars": 1, "splits": [1, "x"]}}})",
      R"({"levels": {"Arcade:1": {"time": 20, "stars": 1, "splits": 3}}})",
  };
  bests.RecordFinish("Classic", 4, 41.5f, 2, {10.0f});
  const LevelBest kept = *bests.Find("Classic", 4);
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    WriteRaw(File(), text);
    Debug::ClearDiagnostics();
    bests.Load();
    EXPECT_TRUE(DiagnosticsMention(PersonalBests::kFileName));
    // The copy set aside holds the damaged text unchanged, and each pass of the loop replaces the
    // one before.
    EXPECT_EQ(ReadAll(File() + ".bad"), text);
    ASSERT_NE(bests.Find("Classic", 4), nullptr);
    EXPECT_EQ(*bests.Find("Classic", 4), kept);
    // No part of a damaged entry is taken over, even where its time and stars alone would have
    // been valid.
    EXPECT_EQ(bests.Find("Arcade", 1), nullptr);
    // The store under test would pass from memory alone, so a second one is needed to see the
    // file.
    PersonalBests reread;
    ASSERT_NE(reread.Find("Classic", 4), nullptr) << "the file was not rewritten";
  }
}

TEST_F(PersonalBestsTest, ReadsASoundFile) {
  WriteRaw(File(), R"({"levels": {"MegaRamp:3": {"time": 12.5, "stars": 3, "splits": [4, 8.25]}}})");
  const LevelBest* best = bests.Find("MegaRamp", 3);
  ASSERT_NE(best, nullptr);
  // These numbers have exact binary forms, so comparing them for equality is sound.
  EXPECT_EQ(*best, (LevelBest{12.5f, 3, {4.0f, 8.25f}}));
}

}  // namespace
}  // namespace hl
