#pragma once
// One car of the garage: its name, prices, class, stock look and display stats, and the player's state for
// it (`_cardata`), saved as "<JsonName>.json" in the data folder. Built from data/cars.json by the
// CarCatalog and kept for the run; a loaded car model reaches it through its CarCustomizer.
//
// The state in memory is the truth and only grows: a loaded file may add unlocks but never takes away what
// a new player starts with, and every index in it is kept inside the catalogue's lists.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/MathUtil.h"
#include "platform/render/Texture.h"
#include "progress/CarDataQV.h"
#include "progress/CarEnums.h"

namespace hl {

class InventoryQV;

class Cars {
 public:
  std::string car_Name;
  std::int32_t GoldPrice = 0;
  std::int32_t SilverPrice = 0;
  std::string JsonName;
  CarModelClass carClass = CarModelClass::A;
  std::shared_ptr<Texture> DefaultTexture;
  Color DefaulColor = Colors::White;
  CarDataQV _cardata;
  std::int32_t Speed = 0;
  std::int32_t Acceleration = 0;
  std::int32_t Handling = 0;

  // The authored state of a new player: it becomes `_cardata`, and the floor a loaded file cannot go below.
  void SetNewPlayerData(const CarDataQV& data);
  const CarDataQV& NewPlayerData() const { return newPlayerData; }
  // The catalogue whose lists the state's indices refer to (not owned; lives for the run).
  void SetInventory(const InventoryQV* catalogue) { inventory = catalogue; }

  void Initialize() { GetFromJson(); }
  void GetFromJson();
  // False (after a diagnostic) when the file could not be written; `_cardata` is unchanged.
  bool SaveIntoJson();

  void UnlockCar();
  // Unlocks item `index` of a kind for this car and makes it the selected one. An index outside the
  // catalogue's list is refused with a diagnostic and nothing is saved.
  void UnlockCustomization(ItemType itemType, int index);
  void SetDefaultIndex(ItemType type, int index);

  std::string SavePath() const;
  // Items of a kind the state's indices may name: the catalogue's count, or without one the authored
  // state's array length.
  int ItemCount(ItemType type) const;

 private:
  Categories* Entry(ItemType type, int index, const char* operation);
  // Brings a loaded state inside the catalogue; true when something had to change.
  bool KeepWithinCatalogue(const std::string& path);
  void RepairCategory(std::size_t kind, const std::string& path, bool& changed);

  CarDataQV newPlayerData;
  const InventoryQV* inventory = nullptr;
  // Set while the last save failed: the file is older than memory, so a reload must not roll it back.
  bool unsavedChanges = false;
};

}  // namespace hl
