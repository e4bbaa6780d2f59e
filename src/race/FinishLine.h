#pragma once
// The finish-line dressing: when switched on it lights its particles and, for half a second of game time,
// keeps its camera turned on the player's car.
#include "platform/core/Component.h"

namespace hl {

class Camera;
class GameObject;
class Transform;

class FinishLine : public Component {
 public:
  GameObject* Particles = nullptr;
  Camera* Cam = nullptr;

  void OnEnable() override;
  void Update() override;

 private:
  Transform* car = nullptr;
  float lookTime = 0.0f;
};

}  // namespace hl
