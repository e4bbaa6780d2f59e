#pragma once
// The garage's touch orbit: dragging a finger spins the pivot that carries the camera around the car, with
// momentum that dies away. The pitch stays within its limits; the pivot never moves, it only turns. A
// finger that came down on the interface (a button, the level row) does not turn the view.
#include "platform/core/Component.h"

namespace hl {

class Transform;

class DragMouseOrbit : public Component {
 public:
  Transform* target = nullptr;  // the orbit runs only while it is set
  float distance = 2.0f;
  float xSpeed = 20.0f;
  float ySpeed = 20.0f;
  float yMinLimit = -90.0f;
  float yMaxLimit = 90.0f;
  float smoothTime = 2.0f;
  float rotationYAxis = 0.0f;  // degrees
  float rotationXAxis = 0.0f;
  float velocityX = 0.0f;  // degrees per frame
  float velocityY = 0.0f;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace hl
