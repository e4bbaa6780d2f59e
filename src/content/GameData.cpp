#include "content/GameData.h"

#include "content/TextureLibrary.h"
#include "platform/core/Debug.h"

namespace hl {
namespace {
GameData* gCurrent = nullptr;

// Every save file has one owner: a car named like a mode would overwrite the mode's progress.
bool SaveNamesDistinct(const ModeCatalog& modes, const CarCatalog& cars, std::string& error) {
  for (const auto& mode : modes.Modes()) {
    for (const CarModelEntry& car : cars.Entries()) {
      if (car.car->JsonName != mode->JsonName) continue;
      error = std::string(CarCatalog::kCarsFile) + ": JsonName \"" + car.car->JsonName + "\" of car \"" +
              car.car->car_Name + "\" is the save file of the " + std::string(mode->Name()) + " mode";
      return false;
    }
  }
  return true;
}
}  // namespace

GameData::GameData() { gCurrent = this; }

GameData::~GameData() {
  if (gCurrent == this) gCurrent = nullptr;
}

GameData* GameData::Current() { return gCurrent; }

bool GameData::LoadAuthoredData(std::string& error) {
  // The catalogues report their own problems; the names' clash is reported here.
  if (!modes.LoadDefault(&error) || !cars.LoadDefault(TextureLibrary::Get, &error) ||
      !menu.LoadDefault(&error))
    return false;
  if (!SaveNamesDistinct(modes, cars, error)) {
    Debug::LogError(error);
    return false;
  }
  // The catalogue lives as long as the profile holder beside it.
  globalManager.SetCarRoster({cars.CarCount(), [this](int i) {
                                const Cars* car = cars.Car(i);
                                return car && car->_cardata.isUnlocked;
                              }});
  return true;
}

}  // namespace hl
