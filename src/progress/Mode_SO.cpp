/*
 * Keeps one mode's progress in `_data`, loads it from the mode's JSON file, forces it into the
 * range the mode allows, and writes it back after each step forward. RecordWin and RecordSkip are
 * built on UnlockNextLevel and CompleteLevel, which save by themselves. Reaching the last level
 * also opens and saves the dependent mode. SetNewPlayerData has to run before a load, because the
 * loaded values are checked against that floor.
 */
#include "progress/Mode_SO.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/JsonRecord.h"

namespace hl {

void Mode_SO::SetNewPlayerData(const ModeDataToSave& data) {
  newPlayerData = data;
  _data = data;
}

std::string Mode_SO::SavePath() const { return DataFolder::PathFor(JsonName + ".json"); }

void Mode_SO::GetFromJson() {
  filePath = SavePath();
  if (unsavedChanges) {
    Debug::LogWarning(filePath, ": the last save failed; keeping the progress in memory and saving it again");
    SaveIntoJson();
    return;
  }
  // The limits are checked only for a file that really loaded, and it is rewritten only when a
  // value had to change.
  if (JsonRecord::Load(filePath, _data, JsonStyle::Pretty) == RecordLoad::Loaded && KeepWithinLimits()) {
    SaveIntoJson();
  }
}

bool Mode_SO::KeepWithinLimits() {
  const ModeDataToSave loaded = _data;
  // A negative level count would give std::clamp a lower bound above its upper one, which is
  // undefined.
  const int levels = std::max(TotalLevels, 0);
  auto clampField = [&](std::int32_t& value, const char* field) {
    const std::int32_t fixed = std::clamp(value, 0, levels);
    if (fixed == value) return;
    Debug::LogWarning(filePath, ": member \"", field, "\" is ", value, ", outside 0 .. ", levels, "; using ",
                      fixed);
    value = fixed;
  };
  // With 10 levels, a loaded 14 becomes 10 and a loaded -3 becomes 0.
  clampField(_data.LevelsUnlocked, "LevelsUnlocked");
  clampField(_data.LevelsCompleted, "LevelsCompleted");
  if (newPlayerData.isModeUnlocked && !_data.isModeUnlocked) {
    Debug::LogWarning(filePath,
                      ": member \"isModeUnlocked\" is false for a mode every player has; keeping it open");
    _data.isModeUnlocked = true;
  }
  // The new player's floor is itself capped by the level count, so raising to it cannot undo the
  // clamp above.
  _data.LevelsUnlocked = std::max(_data.LevelsUnlocked, std::min(newPlayerData.LevelsUnlocked, levels));
  if (_data.isModeUnlocked && levels > 0) _data.LevelsUnlocked = std::max(_data.LevelsUnlocked, 1);
  return !(_data == loaded);
}

bool Mode_SO::SaveIntoJson() {
  filePath = SavePath();
  const bool saved = JsonRecord::Save(filePath, _data, JsonStyle::Pretty);
  // A failed write is remembered so that the next GetFromJson writes memory out instead of reading
  // the older file over it.
  unsavedChanges = !saved;
  return saved;
}

std::int32_t Mode_SO::GetCompletionPercentage() const {
  if (TotalLevels <= 0) return 0;
  // 64-bit so a damaged count cannot overflow the product.
  return static_cast<std::int32_t>(static_cast<std::int64_t>(_data.LevelsCompleted) * 100 / TotalLevels);
}

// Changes memory only; the callers save, which lets UnlockNextLevel use it on another mode.
void Mode_SO::OpenAtLeastFirstLevel() {
  // Progress only grows: opening a mode that is already further along keeps its levels.
  _data.isModeUnlocked = true;
  _data.LevelsUnlocked = std::max(_data.LevelsUnlocked, 1);
}

void Mode_SO::UnlockMode() {
  OpenAtLeastFirstLevel();
  SaveIntoJson();
}

void Mode_SO::CompleteLevel() {
  if (_data.LevelsCompleted < TotalLevels) ++_data.LevelsCompleted;
  SaveIntoJson();
}

void Mode_SO::UnlockNextLevel() {
  if (_data.LevelsUnlocked < TotalLevels) {
    ++_data.LevelsUnlocked;
    // The dependent mode opens when the last level becomes playable, not when it is won.
    if (_data.LevelsUnlocked == TotalLevels && DependentMode && !DependentMode->_data.isModeUnlocked) {
      // The dependent mode has its own file, so the save at the end of this method does not cover
      // it.
      DependentMode->OpenAtLeastFirstLevel();
      DependentMode->SaveIntoJson();
    }
  }
  SaveIntoJson();
}

bool Mode_SO::RecordWin(std::int32_t level) {
  // The test must come before UnlockNextLevel, which moves LevelsUnlocked past `level`.
  if (level != _data.LevelsUnlocked) return false;
  UnlockNextLevel();
  CompleteLevel();
  return true;
}

// A skip leaves LevelsCompleted alone, so the next level opens but the completion percentage does
// not rise.
bool Mode_SO::RecordSkip(std::int32_t level) {
  if (level != _data.LevelsUnlocked) return false;
  UnlockNextLevel();
  return true;
}

const Race* Mode_SO::RaceForLevel(std::int32_t level) const {
  // The smaller of the two counts is the limit: 10 declared levels with 8 authored races give
  // levels 1 to 8, and level 1 is Races[0].
  const std::int32_t available = std::min<std::int32_t>(TotalLevels, static_cast<std::int32_t>(Races.size()));
  if (level < 1 || level > available) {
    Debug::LogError("mode ", Name(), ": there is no level ", level, " (it has ", available, ")");
    return nullptr;
  }
  return &Races[static_cast<std::size_t>(level - 1)];
}

}  // namespace hl
