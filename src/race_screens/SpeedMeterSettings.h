#pragma once
// The speedometer: the player's speed as a whole number, the gear, the engine pitch within the gear, the
// up-shift sound, and the seconds spent above the speed-demon mission's speed. It runs only while the race
// runs. Besides the number it turns a needle and fills a dial from standstill to the car's top speed.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace hl {

class CarController_QV;
class GameManager;
class Image;
class Text;
class Transform;
class VehicleAVFX;

class SpeedMeterSettings : public Component {
 public:
  CarController_QV* Car = nullptr;
  VehicleAVFX* AVFX = nullptr;
  GameManager* GM = nullptr;  // GameManager::Instance when not set
  Text* Speed_Text = nullptr;
  Text* Gear_Text = nullptr;  // the gear as the driver reads it: 1 upwards, R while reversing
  Image* Dial = nullptr;      // radial fill, full at top speed
  Transform* Needle = nullptr;
  float NeedleZeroAngle = 135.0f;   // needle at standstill, degrees about Z
  float NeedleFullAngle = -135.0f;  // needle at top speed

  int GearNumber = 0;               // 1 once initialized
  std::vector<int> GearThresholds;  // speeds at which the gears change; taken from the car
  float Speed = 0.0f;
  float timer3 = 0.0f;           // readout refresh
  float SpeedDemonTimer = 0.0f;  // seconds above the speed-demon speed
  bool updatespeedDemon = false;

  // Gear 1, and the car and its effects to read from. Called once the car has loaded.
  void Initialize();

  void Update() override;

 private:
  GameManager* Manager() const;
  bool Running();
  void CountSpeedDemon(GameManager& gm);
  void ShiftGears();
  void SetEnginePitch();
  void TurnDial();
  void RefreshReadout(GameManager& gm);
  void ShowGear(bool reverse);

  Ref<CarController_QV> watched;
  CarController_QV* watchedRaw = nullptr;
  bool reversing = false;
};

}  // namespace hl
