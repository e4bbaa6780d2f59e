#pragma once
// The speedometer: the car's speed as a number, the gear, up-shift sounds, and the seconds spent above the
// speed-demon mission's speed. Only the members the race code uses are here; the rest joins it with the
// race-screens work.
#include <vector>

#include "platform/core/Component.h"

namespace hl {

class CarController_QV;
class VehicleAVFX;

class SpeedMeterSettings : public Component {
 public:
  CarController_QV* Car = nullptr;
  VehicleAVFX* AVFX = nullptr;
  std::vector<int> GearThresholds;  // taken from the car

  // Gear 1, and the car and its effects to read from. Called once the car has loaded.
  void Initialize();

  int Gear = 0;  // 1 once initialized
};

}  // namespace hl
