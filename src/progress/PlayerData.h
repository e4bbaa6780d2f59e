#pragma once
// The saved player profile, "PlayerData.json". The member initializers are the values of a new profile.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/storage/Json.h"

namespace hl {

enum class QualitySetting { Low = 0, Medium = 1, High = 2 };
enum class ControlType { Tilt = 0, Arrows = 1 };

struct PlayerData {
  std::int32_t TotalGold = 2;
  std::int32_t TotalSilver = 100;
  std::int32_t TotalFuels = 20;
  std::int32_t SelectedCar = 0;
  bool isSoundOn = true;
  bool isMusicOn = true;
  QualitySetting quality = QualitySetting::Medium;
  ControlType controlType = ControlType::Arrows;
  bool isTutorialCompleted = false;
  bool isArcadeUITutorialCompleted = false;
  bool isStuntUITutorialCompleted = false;

  bool operator==(const PlayerData&) const = default;
};

// Members in field order, enumerations as their integer values.
Json ToJson(const PlayerData& data);
// Members missing from the object read as zero or false; wrong types and unknown enumeration values are
// problems.
void FromJson(JsonFields& fields, PlayerData& data);
// The whole-text parse the profile's loader uses: `out` changes only on success.
bool ParsePlayerData(std::string_view text, PlayerData& out, std::string& problem);

}  // namespace hl
