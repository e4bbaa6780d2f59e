#pragma once
// The garage's cars, in display order, and the customization catalogue, built once from the authored
// data/cars.json and data/inventory.json and kept for the whole run. Car i's model is the prefab "car/<i>";
// `PlayerData.SelectedCar` indexes this list. The builder checks what it reads and names the file and the
// field it rejects; on failure the catalogue keeps what it held before.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/render/Texture.h"
#include "platform/storage/Json.h"
#include "progress/CarBodyShape.h"
#include "progress/CarTuning.h"
#include "progress/Cars.h"
#include "progress/InventoryQV.h"

namespace hl {

// The textures the data names ("carbon", "decal_star"); null for a name it does not know.
using TextureLookup = std::function<std::shared_ptr<Texture>(std::string_view name)>;

struct CarModelEntry {
  std::unique_ptr<Cars> car;
  AssetReference model;  // "car/<index>"
  CarTuning tuning;
  CarBodyShape body;
  // The car's own settings when an opponent drives it ("opponent" in cars.json: the opponent controller's
  // fields, such as _CanSlowCar); applied over the standard opponent tuning. Empty when the car has none.
  Json opponent = Json::object();
};

class CarCatalog {
 public:
  static constexpr const char* kCarsFile = "cars.json";
  static constexpr const char* kInventoryFile = "inventory.json";

  CarCatalog();
  ~CarCatalog();
  CarCatalog(const CarCatalog&) = delete;
  CarCatalog& operator=(const CarCatalog&) = delete;

  // Both files from the content folder.
  bool LoadDefault(const TextureLookup& textures, std::string* error = nullptr);
  bool LoadFromFiles(const std::string& carsPath, const std::string& inventoryPath,
                     const TextureLookup& textures, std::string* error = nullptr);
  // The sources name the texts in diagnostics.
  bool LoadFromText(std::string_view carsText, const std::string& carsSource, std::string_view inventoryText,
                    const std::string& inventorySource, const TextureLookup& textures,
                    std::string* error = nullptr);

  bool IsLoaded() const { return !entries.empty(); }
  int CarCount() const { return static_cast<int>(entries.size()); }
  // Null (with a diagnostic) for an index outside the list.
  const CarModelEntry* Entry(int index) const;
  Cars* Car(int index) const;
  const std::vector<CarModelEntry>& Entries() const { return entries; }
  // The car model references in display order, for the garage and the race.
  std::vector<AssetReference> CarReferences() const;
  const InventoryQV& Inventory() const { return *inventory; }
  InventoryQV& Inventory() { return *inventory; }

 private:
  std::vector<CarModelEntry> entries;
  // Held by pointer so that the cars' links to it survive a reload that fails.
  std::unique_ptr<InventoryQV> inventory;
};

}  // namespace hl
