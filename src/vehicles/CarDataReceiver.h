#pragma once
// The mounting points and extras a car model offers its customization: where body kits, scopes, spoilers and
// the four wheels go, the decal objects and the neon underglow. The upgrade factors are carried for the
// garage's read-outs; the race drives every car from its own tuning and applies none of them.
#include <vector>

#include "platform/core/Component.h"

namespace hl {

class GameObject;
class Transform;

class CarDataReceiver : public Component {
 public:
  Transform* BodyKitPos = nullptr;
  Transform* ScopePos = nullptr;
  Transform* SpoilerPos = nullptr;
  Transform* FL_Pos = nullptr;
  Transform* FR_Pos = nullptr;
  Transform* BL_Pos = nullptr;
  Transform* BR_Pos = nullptr;
  std::vector<GameObject*> Decals;
  GameObject* Neon = nullptr;

  float AccelerationFactor = 1.0f;
  float HandlingFactor = 1.0f;
  float BrakingFactor = 1.0f;
  float SpeedFactor = 1.0f;
};

}  // namespace hl
