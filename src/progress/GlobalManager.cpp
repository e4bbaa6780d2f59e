#include "progress/GlobalManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/Debug.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/JsonRecord.h"

namespace hl {
namespace {
// Balances may go below zero, but a sum past the 32-bit range stops at its end instead of wrapping round.
std::int32_t Shifted(std::int32_t balance, std::int64_t change) {
  const std::int64_t sum = static_cast<std::int64_t>(balance) + change;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

std::string GlobalManager::SavePath() { return DataFolder::PathFor(kFileName); }

void GlobalManager::GetFromJson() {
  if (unsavedChanges) {
    // The menu and the audio manager reload the profile as they start; after a failed save the file would
    // hand back older balances, so the profile in memory is written again instead.
    Debug::LogWarning(SavePath(),
                      ": the last save failed; keeping the profile in memory and saving it again");
    SaveIntoJson();
    return;
  }
  JsonRecord::LoadRepairing(SavePath(), playerData, PlayerData{}, JsonStyle::Pretty);
  if (KeepSelectedCarInRoster()) SaveIntoJson();
}

void GlobalManager::SetCarRoster(CarRoster roster) { cars = std::move(roster); }

bool GlobalManager::KeepSelectedCarInRoster() {
  const std::int32_t selected = playerData.SelectedCar;
  if (cars.count <= 0 || (selected >= 0 && selected < cars.count)) return false;
  std::int32_t fixed = 0;
  for (int i = 0; i < cars.count; ++i) {
    if (cars.owned && cars.owned(i)) {
      fixed = i;
      break;
    }
  }
  playerData.SelectedCar = fixed;
  Debug::LogError(SavePath(), ": member \"SelectedCar\" is ", selected, ", not one of the ", cars.count,
                  " cars; selecting car ", fixed, ", the first the player owns");
  return true;
}

bool GlobalManager::SaveIntoJson() {
  const bool saved = JsonRecord::Save(SavePath(), playerData, JsonStyle::Pretty);
  unsavedChanges = !saved;
  return saved;
}

void GlobalManager::SaveAndNotify() {
  SaveIntoJson();
  // A failed save was reported; the balance in memory is still right, so the display shows it.
  if (updateCurrency) updateCurrency();
}

void GlobalManager::AddGold(int amount) {
  playerData.TotalGold = Shifted(playerData.TotalGold, amount);
  SaveAndNotify();
}

void GlobalManager::DeductGold(int amount) {
  playerData.TotalGold = Shifted(playerData.TotalGold, -static_cast<std::int64_t>(amount));
  SaveAndNotify();
}

void GlobalManager::AddSilver(int amount) {
  playerData.TotalSilver = Shifted(playerData.TotalSilver, amount);
  SaveAndNotify();
}

void GlobalManager::DeducSilver(int amount) {
  playerData.TotalSilver = Shifted(playerData.TotalSilver, -static_cast<std::int64_t>(amount));
  SaveAndNotify();
}

void GlobalManager::DeductBothCurrencies(int Gold, int Silver) {
  playerData.TotalGold = Shifted(playerData.TotalGold, -static_cast<std::int64_t>(Gold));
  playerData.TotalSilver = Shifted(playerData.TotalSilver, -static_cast<std::int64_t>(Silver));
  SaveAndNotify();
}

void GlobalManager::MarkOnce(bool PlayerData::*flag) {
  if (playerData.*flag) return;
  playerData.*flag = true;
  SaveIntoJson();
}

void GlobalManager::MarkTutorialComplete() { MarkOnce(&PlayerData::isTutorialCompleted); }
void GlobalManager::MarkTutorialComplete_ArcadeUI() { MarkOnce(&PlayerData::isArcadeUITutorialCompleted); }
void GlobalManager::MarkTutorialComplete_StuntUI() { MarkOnce(&PlayerData::isStuntUITutorialCompleted); }

void GlobalManager::SetCurrencyDisplay(std::function<void()> update) { updateCurrency = std::move(update); }
void GlobalManager::ClearCurrencyDisplay() { updateCurrency = nullptr; }

}  // namespace hl
