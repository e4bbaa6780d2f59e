/*
 * Names the layers, then registers the prefabs: the car ones only when the car catalogue has
 * loaded, the tracks in either case.
 */
#include "content/GameContent.h"

#include "content/GameData.h"
#include "content/GameLayers.h"
#include "content/cars/CarModels.h"
#include "content/cars/RaceCarParts.h"
#include "content/cars/WheelSetModels.h"
#include "content/tracks/TrackPrefabs.h"

namespace hl {

void RegisterGameContent(const GameData& data) {
  GameLayers::RegisterLayerNames();
  if (data.cars.IsLoaded()) {
    // The callback keeps this pointer, so the data must outlive the registered prefabs.
    const GlobalManager* global = &data.globalManager;
    CarModels::Register(data.cars, [global](GameObject& root, const CarModelEntry& entry) {
      AddRaceCarOrOpponentParts(root, entry, global);
    });
    RegisterOpponentCars(data.cars);
    WheelSetModels::Register(data.cars.Inventory());
  }
  TrackPrefabs::RegisterAll();
}

}  // namespace hl
