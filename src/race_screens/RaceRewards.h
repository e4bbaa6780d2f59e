#pragma once
// The silver and gold a race pays on its result screen, worked out from the race's statistics: the level's
// own reward (on a win), the drift (Arcade) or the stunts (the stunt modes), the whole seconds in the air,
// and the stars for the time the race took. Kept apart from the screen so that every rule can be checked
// on plain numbers.
#include <array>
#include <string>

#include "progress/ModeEnums.h"

namespace hl {

class RaceManager_QV;

// Authored rates, per star, per stunt, per whole second in the air and per metre of drift.
struct RewardRates {
  int perStar_Silver = 0;
  int perStar_Gold = 0;
  int perSecStunt_Silver = 0;
  int perSecStunt_Gold = 0;
  int perSecAirTime_Silver = 0;
  int perSecAirTime_Gold = 0;
  int perSecDrift_Silver = 0;
  int perSecDrift_Gold = 0;
};

struct RewardInputs {
  ModeType mode = ModeType::Arcade;
  bool won = false;
  int levelSilver = 0;  // the level's Race record
  int levelGold = 0;
  float totalDrift = 0.0f;
  int totalStunts = 0;
  float totalAirTime = 0.0f;
  float timeTaken = 0.0f;  // seconds the race took (RaceTimeTaken)
  int star3Target = 0;     // seconds for three stars
};

// One line of the reward table. An empty label or amount keeps the text the screen was authored with.
struct RewardLine {
  std::string label;
  std::string amount;
  int silver = 0;
  int gold = 0;
};

struct RewardTable {
  static constexpr int kLevel = 0, kStuntsOrDrift = 1, kAirTime = 2, kStars = 3;
  std::array<RewardLine, 4> lines;
  int stars = 0;
  int silver = 0;  // the totals, what the screen credits
  int gold = 0;
};

// 3 below the target, 2 below 1.3 times it, 1 below twice it, else 0.
int StarsForTime(float timeTaken, int star3Target);
RewardTable ComputeRaceRewards(const RewardInputs& in, const RewardRates& rates);

// The seconds a race took by its clock: on a countdown the limit minus what is left, on a forward clock the
// clock itself. (The limit minus a forward clock would be the negative of the time, and would give the
// slowest drivers the most stars.)
float RaceTimeTaken(const RaceManager_QV& race, float timer);

}  // namespace hl
