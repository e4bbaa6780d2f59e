#pragma once
// The race enumerations, stored as their integer values, and their names as the authored data and the loading
// screen write them ("Classic", "MegaRamp", ...).
#include <optional>
#include <string_view>

namespace hl {

enum class ModeType { Classic = 0, MegaRamp = 1, Arcade = 2, ImpossibleTracks = 3 };
enum class RaceTypes {
  Circuit = 0,
  Sprint = 1,
  KnockOut = 2,
  Elimination = 3,
  CheckPoints = 4,
  TimeAttack = 5,
  Stunt = 6
};
enum class SecondaryMissionType {
  None = 0,
  CoinsCollection = 1,
  RampJumps = 2,
  DestroyHurdle = 3,
  DestroyOpponent = 4,
  SpeedDemon = 5,
  StuntsPerformed = 6
};
enum class WinFactor { Timer = 0, FinishingFirst = 1 };

std::string_view NameOf(ModeType value);
std::string_view NameOf(RaceTypes value);
std::string_view NameOf(SecondaryMissionType value);
std::string_view NameOf(WinFactor value);

// Exact, case-sensitive names; empty for anything else.
std::optional<ModeType> ModeTypeFromName(std::string_view name);
std::optional<RaceTypes> RaceTypeFromName(std::string_view name);
std::optional<SecondaryMissionType> SecondaryMissionTypeFromName(std::string_view name);
std::optional<WinFactor> WinFactorFromName(std::string_view name);

}  // namespace hl
