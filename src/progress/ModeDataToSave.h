#pragma once
// A player's progress in one mode, saved as "<JsonName>.json".
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/storage/Json.h"

namespace hl {

struct ModeDataToSave {
  bool isModeUnlocked = false;
  std::int32_t VideosWatched = 0;
  std::int32_t LevelsUnlocked = 0;
  std::int32_t LevelsCompleted = 0;

  bool operator==(const ModeDataToSave&) const = default;
};

Json ToJson(const ModeDataToSave& data);
void FromJson(JsonFields& fields, ModeDataToSave& data);
// The whole-text parse the mode's loader uses: `out` changes only on success.
bool ParseModeData(std::string_view text, ModeDataToSave& out, std::string& problem);

}  // namespace hl
