// What a race pays on its result screen, worked out on plain numbers: the level reward, the drift or the
// stunts, the whole seconds in the air and the stars for the time taken.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "race/RaceManager_QV.h"
#include "race_screens/RaceRewards.h"

namespace hl {
namespace {

// Each row sits on or just beside a boundary. The bands exclude their upper end, so a time equal
// to a limit falls into the lower one: against a target of 60, 59.9 s earns three stars, 60.0 s
// earns two, 78.0 s (1.3 × 60) earns one and 120.0 s none. Zero and negative times count as faster
// than the target.
TEST(StarsForTime, ThresholdsAtTheTargetAndAtOnePointThreeAndTwoTimesIt) {
  struct Case {
    float taken;
    int target;
    int stars;
  };
  const Case cases[] = {
      {59.9f, 60, 3},
      {60.0f, 60, 2},
      {70.0f, 60, 2},
      {77.9f, 60, 2},
      {78.0f, 60, 1},
      {119.9f, 60, 1},
      {120.0f, 60, 0},
      {125.0f, 60, 0},
      {0.0f, 43, 3},
      {-5.0f, 43, 3},
      // A level without a star target pays no stars for any time.
      {10.0f, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StarsForTime(c.taken, c.target), c.stars) << c.taken << " s against " << c.target;
}

// Gold and silver differ within each kind of reward, so a row that mixed the two up would fail.
// Drift pays no gold, which keeps the gold column at 0 however long the drift.
RewardRates Rates() {
  RewardRates r;
  r.perStar_Silver = 50;
  r.perStar_Gold = 1;
  r.perSecStunt_Silver = 25;
  r.perSecStunt_Gold = 2;
  r.perSecAirTime_Silver = 10;
  r.perSecAirTime_Gold = 1;
  r.perSecDrift_Silver = 3;
  r.perSecDrift_Gold = 0;
  return r;
}

struct Expected {
  const char* label;
  const char* amount;
  int silver, gold;
};

// Both this struct and its inputs are filled by position: mode, won or lost, level silver and
// gold, drift metres, stunts, air seconds, time taken and star target. Reordering the fields would
// silently change the cases.
struct RewardCase {
  const char* name;
  RewardInputs in;
  Expected lines[4];
  int stars, silver, gold;
};

TEST(ComputeRaceRewards, RowsStarsAndTotals) {
  // Rounding happens at different points. Drift is multiplied first, so 41.9 m at 3 pays 125
  // although the row reads 41m; air time is cut to whole seconds first, so 12.9 s at 10 pays 120,
  // not 129. The 5 s loss would earn three stars if it were a win.
  const RewardCase cases[] = {
      {"classic win: level reward, stunts, air time, 2 stars (70 s < 78 s)",
       {ModeType::Classic, true, 200, 1, 0.0f, 3, 4.9f, 70.0f, 60},
       {{"LVL.REWARD", "--", 200, 1},
        {"No. of Stunts", "3", 75, 6},
        {"Air Time", "4s", 40, 4},
        {"Stars Reward", "2", 100, 2}},
       2,
       415,
       13},
      {"arcade win: drift is paid per metre, truncated; the level row keeps its own texts",
       {ModeType::Arcade, true, 300, 2, 41.9f, 9, 0.5f, 20.0f, 30},
       {{"", "", 300, 2}, {"Drift", "41m", 125, 0}, {"Air Time", "0s", 0, 0}, {"Stars Reward", "3", 150, 3}},
       3,
       575,
       5},
      {"a slow win earns no stars (125 s against 60)",
       {ModeType::MegaRamp, true, 100, 0, 0.0f, 0, 0.0f, 125.0f, 60},
       {{"LVL.REWARD", "--", 100, 0},
        {"No. of Stunts", "0", 0, 0},
        {"Air Time", "0s", 0, 0},
        {"Stars Reward", "0", 0, 0}},
       0,
       100,
       0},
      {"a loss still pays its air time: 12.9 s at 10 a second is 120, no level reward, no stars",
       {ModeType::Classic, false, 200, 1, 0.0f, 0, 12.9f, 5.0f, 60},
       {{"LVL.REWARD", "--", 0, 0},
        {"No. of Stunts", "0", 0, 0},
        {"Air Time", "12s", 120, 12},
        {"--", "--", 0, 0}},
       0,
       120,
       12},
      {"an arcade loss pays its drift",
       {ModeType::Arcade, false, 300, 2, 10.0f, 0, 0.0f, 1.0f, 60},
       {{"", "", 0, 0}, {"Drift", "10m", 30, 0}, {"Air Time", "0s", 0, 0}, {"--", "--", 0, 0}},
       0,
       30,
       0},
      {"impossible tracks count stunts like the other stunt modes",
       {ModeType::ImpossibleTracks, true, 50, 0, 99.0f, 1, 1.0f, 200.0f, 60},
       {{"", "", 50, 0},
        {"No. of Stunts", "1", 25, 2},
        {"Air Time", "1s", 10, 1},
        {"Stars Reward", "0", 0, 0}},
       0,
       85,
       3},
  };
  for (const RewardCase& c : cases) {
    SCOPED_TRACE(c.name);
    const RewardTable table = ComputeRaceRewards(c.in, Rates());
    for (int i = 0; i < 4; ++i) {
      const RewardLine& line = table.lines[static_cast<std::size_t>(i)];
      EXPECT_EQ(line.label, c.lines[i].label) << "row " << i;
      EXPECT_EQ(line.amount, c.lines[i].amount) << "row " << i;
      EXPECT_EQ(line.silver, c.lines[i].silver) << "row " << i;
      EXPECT_EQ(line.gold, c.lines[i].gold) << "row " << i;
    }
    // The totals are the sums of the four rows: in the classic win 200 + 75 + 40 + 100 = 415
    // silver and 1 + 6 + 4 + 2 = 13 gold.
    EXPECT_EQ(table.stars, c.stars);
    EXPECT_EQ(table.silver, c.silver);
    EXPECT_EQ(table.gold, c.gold);
  }
}

TEST(RaceTimeTaken, CountdownsGiveTheTimeUsedForwardClocksTheirOwnReading) {
  Engine engine;
  auto* race = GameObject::Create("Layout")->AddComponent<RaceManager_QV>();
  race->TimeRequired = 75;
  race->isReverseTimer = true;
  race->isForwardTimer = false;
  // The countdown shows what is left, so 75 - 5 gives the 70 s used.
  EXPECT_FLOAT_EQ(RaceTimeTaken(*race, 5.0f), 70.0f);
  // A forward clock reads the time itself; the limit minus it would reward the slowest drivers.
  race->isReverseTimer = false;
  race->isForwardTimer = true;
  // With no limit, a subtraction would give -31.5, which StarsForTime would reward with three
  // stars.
  race->TimeRequired = 0;
  EXPECT_FLOAT_EQ(RaceTimeTaken(*race, 31.5f), 31.5f);
}

}  // namespace
}  // namespace hl
