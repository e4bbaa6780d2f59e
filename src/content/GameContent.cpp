#include "content/GameContent.h"

#include "content/GameData.h"
#include "content/GameLayers.h"
#include "content/cars/CarModels.h"
#include "content/cars/WheelSetModels.h"

namespace hl {

void RegisterGameContent(const GameData& data) {
  GameLayers::RegisterLayerNames();
  if (data.cars.IsLoaded()) {
    CarModels::Register(data.cars);
    WheelSetModels::Register(data.cars.Inventory());
  }
}

}  // namespace hl
