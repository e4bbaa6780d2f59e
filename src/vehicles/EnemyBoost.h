#pragma once
// A boost zone on the track. Opponents that drive through keep a huge thrust for the rest of the race; the
// player's car gets it for two seconds, after which it has its own thrust again and the camera is given back.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace hl {

class CarCameraScript;
class GameObject;

class EnemyBoost : public Component {
 public:
  CarCameraScript* CamTransform = nullptr;
  GameObject* PlayerCar = nullptr;

  Routine EndPlayerBoost();

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace hl
