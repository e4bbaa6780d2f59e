#pragma once
// A game mode: its levels, its analytics prefix, the mode it opens, and the player's progress in it, saved as
// "<JsonName>.json" in the data folder. The four modes are built from data/modes.json by the ModeCatalog and
// live for the whole run.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "progress/ModeDataToSave.h"
#include "progress/ModeEnums.h"
#include "progress/Race.h"

namespace hl {

class Mode_SO {
 public:
  ModeType Type = ModeType::Classic;
  std::vector<Race> Races;
  std::int32_t TotalVideosRequired = 0;
  std::int32_t TotalLevels = 0;
  std::string EventString;
  ModeDataToSave _data;
  Mode_SO* DependentMode = nullptr;  // the mode this one opens, if any
  std::string filePath;
  std::string JsonName;

  // The authored progress of a new player: it becomes `_data`, and the floor that a loaded file cannot go
  // below (a mode every player starts with stays open even if its file says otherwise).
  void SetNewPlayerData(const ModeDataToSave& data);

  void Initialize() { GetFromJson(); }
  void GetFromJson();
  // False (after a diagnostic) when the file could not be written; `_data` is unchanged.
  bool SaveIntoJson();

  bool GetModeUnlockStatus() const { return _data.isModeUnlocked; }
  std::int32_t GetCompletionPercentage() const;
  void UnlockMode();
  void CompleteLevel();
  void UnlockNextLevel();

  // The race rules' calls after a race, in the order they make them. Progress moves only when `level` is the
  // newest unlocked one; replaying an older level changes nothing. True when progress was advanced.
  bool RecordWin(std::int32_t level);
  bool RecordSkip(std::int32_t level);

  // Level n (1-based) of this mode, or null (with a diagnostic) when there is no such playable level.
  const Race* RaceForLevel(std::int32_t level) const;
  std::string_view Name() const { return NameOf(Type); }

 private:
  std::string SavePath() const;
  // Brings loaded progress inside what this mode allows; true when something had to change.
  bool KeepWithinLimits();
  void OpenAtLeastFirstLevel();

  ModeDataToSave newPlayerData;
  // Set while the last save failed: the file is older than memory, so a reload must not roll progress back.
  bool unsavedChanges = false;
};

}  // namespace hl
