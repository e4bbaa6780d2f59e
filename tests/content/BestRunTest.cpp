// The personal best in whole games: a won race keeps its time and its ghost, a later race of the level
// replays the ghost exactly as it was recorded without touching the race, and a ghost that does not fit
// the level is refused.
#include <gtest/gtest.h>

#include <string>

#include "RaceSceneHarness.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Text.h"
#include "race/BestRun.h"
#include "race/GameManager.h"
#include "race/RaceReport.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

using testing::DiagnosticsMention;
using testing::RaceSceneHarness;
using testing::ReadAll;
using testing::WriteRaw;

constexpr const char* kRace = "Arcade:1";
constexpr unsigned long long kSeed = 3;
constexpr long long kCap = 60LL * 60 * 4;

bool RacePaid() {
  const auto& all = RaceReportLog::All();
  return !all.empty() && all.back().outcome != RaceOutcome::Unfinished && all.back().rewards.credited;
}

bool Racing() {
  const GameManager* gm = GameManager::Instance;
  return gm && !gm->IsGamePlayHalted;
}

void StartRace(RaceSceneHarness& game) {
  // The first race of a profile teaches the controls; these races are the ones after it.
  game.data->globalManager.playerData.isArcadeUITutorialCompleted = true;
  game.data->globalManager.playerData.isStuntUITutorialCompleted = true;
  game.Start(kRace, true);
}

struct SavedBest {
  std::string ghost;
  std::string bests;
  // Into the data folder of another game.
  void CopyIn() const {
    WriteRaw(BestRun::GhostPath("Arcade", 1), ghost);
    WriteRaw(DataFolder::PathFor(PersonalBests::kFileName), bests);
  }
};

// The first finish of a level is its best, and its ghost is saved.
SavedBest RecordBest() {
  RaceSceneHarness game(kSeed);
  StartRace(game);
  EXPECT_TRUE(game.RunUntil(RacePaid, kCap));
  const RaceReport& report = RaceReportLog::All().back();
  EXPECT_EQ(report.outcome, RaceOutcome::Won);
  EXPECT_TRUE(report.best.known);
  EXPECT_TRUE(report.best.isNew);
  const LevelBest* best = game.data->bests.Find("Arcade", 1);
  EXPECT_NE(best, nullptr);
  if (best) EXPECT_FALSE(best->splits.empty());
  return {ReadAll(BestRun::GhostPath("Arcade", 1)), ReadAll(DataFolder::PathFor(PersonalBests::kFileName))};
}

TEST(BestRunTest, ALaterRaceReplaysTheBestRunExactlyWithoutTouchingIt) {
  const SavedBest saved = RecordBest();
  const std::string& file = saved.ghost;
  GhostRun recorded;
  std::string problem;
  ASSERT_EQ(GhostRun::Decode(file, 0, recorded, problem), GhostLoad::Loaded) << problem;
  ASSERT_GT(recorded.Count(), 50u * 10u);

  RaceSceneHarness game(kSeed);
  saved.CopyIn();
  StartRace(game);
  ASSERT_TRUE(game.RunUntil(Racing, kCap));
  BestRun& best = *GameManager::Instance->bestRun;
  ASSERT_NE(best.GhostObject(), nullptr);
  // Every step the ghost stands where the recorded car stood at that step of its race: exactly where an
  // object put at the recorded pose stands.
  GameObject* probe = GameObject::Create("Probe");
  std::size_t checked = 0;
  while (!RacePaid() && game.frames < kCap) {
    game.Frame();
    const std::size_t step = best.GhostStep();
    GameObject* ghost = best.GhostObject();
    if (!ghost || !ghost->activeSelf() || step == 0 || step + 1 >= recorded.Count()) continue;
    const GhostPose pose = recorded.Pose(step - 1);
    probe->transform().SetPositionAndRotation(pose.position, pose.rotation);
    ASSERT_EQ(ghost->transform().position(), probe->transform().position()) << "step " << step;
    ASSERT_EQ(ghost->transform().rotation(), probe->transform().rotation()) << "step " << step;
    ++checked;
  }
  EXPECT_GT(checked, recorded.Count() / 2);
  // The same seed drove the same race beside it: the ghost collided with and triggered nothing.
  const GhostRun& again = best.Recording();
  ASSERT_EQ(again.Count(), recorded.Count());
  for (std::size_t i = 0; i < again.Count(); ++i) {
    ASSERT_EQ(again.Pose(i).position, recorded.Pose(i).position) << "step " << i;
    ASSERT_EQ(again.Pose(i).rotation, recorded.Pose(i).rotation) << "step " << i;
  }
  // The same run at every node: level with the best all the way.
  ASSERT_NE(best.SplitText, nullptr);
  EXPECT_EQ(best.SplitText->text, "0.00");
  // A tie is no new best: the ghost file stays the first run's.
  EXPECT_FALSE(RaceReportLog::All().back().best.isNew);
  EXPECT_EQ(ReadAll(BestRun::GhostPath("Arcade", 1)), file);
}

// A damaged ghost, one recorded on a layout that has changed, and any ghost with the setting off: the
// race runs without one, and the first two say why.
TEST(BestRunTest, AGhostThatDoesNotFitIsNotReplayed) {
  GhostRun other;
  other.layoutHash = 42;  // not the layout's
  other.Reserve(10);
  for (int i = 0; i < 10; ++i) other.Add({0.0f, 1.0f, static_cast<float>(i)}, Quat::identity);
  std::string damaged = other.Encode();
  damaged[damaged.size() - 1] ^= 0x10;
  struct Case {
    const char* what;
    std::string file;
    bool ghostsOn;
    const char* diagnostic;
  };
  const Case cases[] = {
      {"stale layout", other.Encode(), true, "recorded on a different layout"},
      {"damaged", damaged, true, "damaged"},
      {"ghosts turned off", "", false, nullptr},
  };
  const SavedBest good = RecordBest();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RaceSceneHarness game(kSeed);
    good.CopyIn();
    if (!c.file.empty()) WriteRaw(BestRun::GhostPath("Arcade", 1), c.file);
    BestRun::SetGhostsEnabled(c.ghostsOn);
    StartRace(game);
    ASSERT_TRUE(game.RunUntil(Racing, kCap));
    EXPECT_EQ(GameManager::Instance->bestRun->GhostObject(), nullptr);
    if (c.diagnostic) EXPECT_TRUE(DiagnosticsMention(c.diagnostic));
    game.Frames(60);
  }
}

TEST(BestRunTest, SplitsShowTheSignOfTheDifferenceToTheHundredth) {
  struct Case {
    float delta;
    const char* text;
    int sign;
  };
  const Case cases[] = {
      {-1.254f, "-1.25", -1}, {0.4f, "+0.40", 1},   {12.345f, "+12.35", 1}, {-0.006f, "-0.01", -1},
      {0.004f, "0.00", 0},    {-0.004f, "0.00", 0}, {0.0f, "0.00", 0},      {-75.0f, "-75.00", -1},
  };
  for (const Case& c : cases) {
    const SplitLook look = BestRun::SplitFor(c.delta);
    EXPECT_EQ(look.text, c.text) << c.delta;
    EXPECT_EQ(look.sign, c.sign) << c.delta;
    // Green ahead, red behind: the two never share a colour.
    if (c.sign < 0) EXPECT_GT(look.color.g, look.color.r) << c.delta;
    if (c.sign > 0) EXPECT_GT(look.color.r, look.color.g) << c.delta;
  }
}

}  // namespace
}  // namespace hl
