#pragma once
// A damped follow camera for the player's car, stepped with the physics so it moves in step with the car.
// Its pivot slides back as the car gets faster; a look-back view hangs the pivot off the car's nose.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace hl {

class CarController_QV;
class Transform;

class SmoothCam : public Component {
 public:
  Transform* target = nullptr;
  Transform* Cam = nullptr;  // the camera's own transform, the one that shakes
  float distance = 15.0f;
  float height = 5.0f;
  float heightDamping = 3.0f;
  float rotationDamping = 3.0f;
  Transform* Pivot = nullptr;
  Ref<CarController_QV> car;

  void BackCamera_Pressed();
  void BackCamera_Relesed();
  // Shakes the camera by up to `mag` degrees for `dur` seconds, then puts it back as it was.
  void StartShake(float dur, float mag);

  void Start() override;
  void FixedUpdate() override;

 private:
  void FollowCar();
  Routine Shake(float dur, float mag);

  bool targetIsCar = false;
};

}  // namespace hl
