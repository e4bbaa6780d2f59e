#pragma once
// One level of a mode, and one opponent entry of a race layout's rules. Plain authored records.
#include <cstdint>
#include <string>

#include "platform/assets/AssetReference.h"
#include "progress/ModeEnums.h"

namespace hl {

struct Race {
  AssetReference race;  // the race layout, e.g. "race/Arcade/1"
  RaceTypes RaceType = RaceTypes::Circuit;
  SecondaryMissionType secondaryMissionType = SecondaryMissionType::None;
  float secondaryMissionTargetValue1 = 0.0f;
  float secondaryMissionTargetValue2 = 0.0f;
  std::string Objective;
  std::int32_t SilverReward = 0;
  std::int32_t GoldReward = 0;
};

struct Opponent {
  AssetReference Car;
  std::string PlayerName;
};

}  // namespace hl
