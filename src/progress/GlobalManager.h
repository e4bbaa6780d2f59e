#pragma once
// The one data asset that every scene's controllers share: the player's profile (saved as "PlayerData.json")
// with its currency operations, and the values that scenes hand to each other (never saved).
//
// The profile in memory is the truth: every change is written at once, as it is. A fresh GlobalManager holds
// a new player's profile, so the first save of a new installation writes those values; a save after the file
// was deleted while the game runs writes the current profile, never the new-player defaults.
#include <cstdint>
#include <functional>
#include <string>

#include "progress/GameEnums.h"
#include "progress/PlayerData.h"

namespace hl {

class Mode_SO;

// The garage's cars as the profile sees them: how many there are, and whether the player owns car i.
struct CarRoster {
  int count = 0;  // 0: not known yet, the selected car is not checked
  std::function<bool(int index)> owned;
};

class GlobalManager {
 public:
  static constexpr const char* kFileName = "PlayerData.json";

  PlayerData playerData;

  // Session values.
  QualitySetting Quality = QualitySetting::Medium;
  GameScenes activeScene = GameScenes::Splash;
  UserFlow userFlow = UserFlow::startUp;
  bool IsFirstSession = false;
  std::int32_t CurrentLevel = 1;
  Mode_SO* CurrentMode = nullptr;  // one of the mode assets, owned by the mode catalogue
  // Set by a quick restart for the race scene it reloads: no loading screen, no fly-in, a short countdown.
  bool quickRestart = false;

  void Initialize() { GetFromJson(); }
  void GetFromJson();
  // False (after a diagnostic) when the file could not be written; the profile in memory is unchanged.
  bool SaveIntoJson();

  void AddGold(int amount);
  void DeductGold(int amount);
  void AddSilver(int amount);
  void DeducSilver(int amount);
  void DeductBothCurrencies(int Gold, int Silver);

  bool isMusicOn() const { return playerData.isMusicOn; }
  bool isSoundOn() const { return playerData.isSoundOn; }

  void MarkTutorialComplete();
  void MarkTutorialComplete_ArcadeUI();
  void MarkTutorialComplete_StuntUI();

  // The menu's controller registers its currency refresh while the menu scene is loaded and clears it when
  // the scene goes; currency changes call it only while it is registered.
  void SetCurrencyDisplay(std::function<void()> updateCurrency);
  void ClearCurrencyDisplay();
  // A balance kept outside the profile (the refilling fuel) changed: the display shows it again.
  void RefreshCurrencyDisplay() const {
    if (updateCurrency) updateCurrency();
  }

  // The cars `SelectedCar` must name. Once set, a loaded profile whose car is not one of them selects the
  // first car the player owns (car 0 when none is), says so and saves.
  void SetCarRoster(CarRoster roster);

  // The full path of the save file in the current data folder.
  static std::string SavePath();

 private:
  void SaveAndNotify();
  void MarkOnce(bool PlayerData::*flag);
  // True when the selected car had to change.
  bool KeepSelectedCarInRoster();

  std::function<void()> updateCurrency;
  CarRoster cars;
  // Set while the last save failed: the file is older than memory, so a reload must not roll the profile
  // back.
  bool unsavedChanges = false;
};

}  // namespace hl
