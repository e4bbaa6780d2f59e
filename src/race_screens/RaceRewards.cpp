/*
 * Works out a race's pay line by line and then sums the lines into the totals. The functions keep
 * no state, so equal inputs give equal tables; RaceTimeTaken supplies the time that StarsForTime
 * later grades.
 */
#include "race_screens/RaceRewards.h"

#include <string>

#include "race/RaceManager_QV.h"

namespace hl {

namespace {
constexpr float kTwoStarFactor = 1.3f;
constexpr float kOneStarFactor = 2.0f;
}  // namespace

// The limits are strict. With a target of 60, a time of 59 earns 3 stars, 60 earns 2, 100 earns 1
// and 120 earns none.
int StarsForTime(float timeTaken, int star3Target) {
  const float target = static_cast<float>(star3Target);
  if (timeTaken < target) return 3;
  if (timeTaken < kTwoStarFactor * target) return 2;
  if (timeTaken < kOneStarFactor * target) return 1;
  return 0;
}

RewardTable ComputeRaceRewards(const RewardInputs& in, const RewardRates& rates) {
  RewardTable table;
  RewardLine& level = table.lines[RewardTable::kLevel];
  // A lost race leaves this line at zero, while skill and air time below still pay.
  if (in.won) {
    level.silver = in.levelSilver;
    level.gold = in.levelGold;
  }
  if (in.mode == ModeType::Classic || in.mode == ModeType::MegaRamp) {
    level.label = "LVL.REWARD";
    level.amount = "--";
  }

  RewardLine& skill = table.lines[RewardTable::kStuntsOrDrift];
  if (in.mode == ModeType::Arcade) {
    skill.label = "Drift";
    skill.amount = std::to_string(static_cast<int>(in.totalDrift)) + "m";
    // The pay uses the unrounded distance, though the amount shows whole metres: 12.7 at a rate of
    // 3 shows "12m" and pays 38, not 36.
    skill.silver = static_cast<int>(in.totalDrift * static_cast<float>(rates.perSecDrift_Silver));
    skill.gold = static_cast<int>(in.totalDrift * static_cast<float>(rates.perSecDrift_Gold));
  } else {
    skill.label = "No. of Stunts";
    skill.amount = std::to_string(in.totalStunts);
    skill.silver = in.totalStunts * rates.perSecStunt_Silver;
    skill.gold = in.totalStunts * rates.perSecStunt_Gold;
  }

  RewardLine& air = table.lines[RewardTable::kAirTime];
  // Cut to whole seconds before paying, so 4.9 seconds pays for 4.
  const int seconds = static_cast<int>(in.totalAirTime);
  air.label = "Air Time";
  air.amount = std::to_string(seconds) + "s";
  air.silver = seconds * rates.perSecAirTime_Silver;
  air.gold = seconds * rates.perSecAirTime_Gold;

  RewardLine& stars = table.lines[RewardTable::kStars];
  stars.label = "Stars Reward";
  if (in.won) {
    table.stars = StarsForTime(in.timeTaken, in.star3Target);
    stars.amount = std::to_string(table.stars);
    stars.silver = table.stars * rates.perStar_Silver;
    stars.gold = table.stars * rates.perStar_Gold;
  } else {
    stars.label = "--";
    stars.amount = "--";
  }

  for (const RewardLine& line : table.lines) {
    table.silver += line.silver;
    table.gold += line.gold;
  }
  return table;
}

float RaceTimeTaken(const RaceManager_QV& race, float timer) {
  // Anything but a purely forward clock counts as a countdown, also when both flags or neither are
  // set. A limit of 90 with 30 left gives 60.
  if (race.isForwardTimer && !race.isReverseTimer) return timer;
  return static_cast<float>(race.TimeRequired) - timer;
}

}  // namespace hl
