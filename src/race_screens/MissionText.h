#pragma once
// The texts of the HUD's mission panel: the mission's title and its numbers in the general number format.
#include <string>

#include "progress/ModeEnums.h"

namespace hl {

// "COINS\nCOLLECT" and so on; null for a mission that keeps the panel's authored title (and for None).
const char* MissionTitle(SecondaryMissionType type);
// 3 reads "3", 2.5 reads "2.5".
std::string GeneralNumber(float value);

}  // namespace hl
