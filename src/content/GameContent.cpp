#include "content/GameContent.h"

#include "content/GameData.h"
#include "content/GameLayers.h"
#include "content/cars/CarModels.h"
#include "content/cars/RaceCarParts.h"
#include "content/cars/WheelSetModels.h"

namespace hl {

void RegisterGameContent(const GameData& data) {
  GameLayers::RegisterLayerNames();
  if (data.cars.IsLoaded()) {
    // The car prefabs are the race's cars: the race is the scene that loads them by reference.
    const GlobalManager* global = &data.globalManager;
    CarModels::Register(data.cars, [global](GameObject& root, const CarModelEntry& entry) {
      AddRaceCarParts(root, entry, global);
    });
    RegisterOpponentCars(data.cars);
    WheelSetModels::Register(data.cars.Inventory());
  }
}

}  // namespace hl
