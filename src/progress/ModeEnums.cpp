/*
 * Holds one name table per enumeration and looks names up in both directions through the shared
 * EnumNames helpers. Each table lists its names in the order of the enum's integer values, so
 * entry 1 of the mode table, "MegaRamp", belongs to ModeType::MegaRamp = 1. A value added, removed
 * or moved in the header needs the same change here, or names and values drift apart.
 */
#include "progress/ModeEnums.h"

#include "platform/core/EnumNames.h"

#include <array>

namespace hl {
namespace {
constexpr std::array<std::string_view, 4> kModeNames = {"Classic", "MegaRamp", "Arcade", "ImpossibleTracks"};
constexpr std::array<std::string_view, 7> kRaceNames = {
    "Circuit", "Sprint", "KnockOut", "Elimination", "CheckPoints", "TimeAttack", "Stunt"};
// "None" is an ordinary entry, so parsing it yields SecondaryMissionType::None, which differs from
// the empty result for an unknown name.
constexpr std::array<std::string_view, 7> kMissionNames = {"None",           "CoinsCollection", "RampJumps",
                                                           "DestroyHurdle",  "DestroyOpponent", "SpeedDemon",
                                                           "StuntsPerformed"};
constexpr std::array<std::string_view, 2> kWinNames = {"Timer", "FinishingFirst"};

using EnumNames::FromName;
using EnumNames::Name;
}  // namespace

std::string_view NameOf(ModeType v) { return Name(kModeNames, v); }
std::string_view NameOf(RaceTypes v) { return Name(kRaceNames, v); }
std::string_view NameOf(SecondaryMissionType v) { return Name(kMissionNames, v); }
std::string_view NameOf(WinFactor v) { return Name(kWinNames, v); }

std::optional<ModeType> ModeTypeFromName(std::string_view n) { return FromName<ModeType>(kModeNames, n); }
std::optional<RaceTypes> RaceTypeFromName(std::string_view n) { return FromName<RaceTypes>(kRaceNames, n); }
std::optional<SecondaryMissionType> SecondaryMissionTypeFromName(std::string_view n) {
  return FromName<SecondaryMissionType>(kMissionNames, n);
}
std::optional<WinFactor> WinFactorFromName(std::string_view n) { return FromName<WinFactor>(kWinNames, n); }

}  // namespace hl
