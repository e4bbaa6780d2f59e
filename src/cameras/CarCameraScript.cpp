// The race scene's minimal camera rig: it keeps what the race and the car tell it. The cameras work adds the
// chase itself.
#include "cameras/CarCameraScript.h"

#include "platform/core/Transform.h"

namespace hl {

void CarCameraScript::CamStart() {
  started = true;
  startPosition = transform().position();
}

void CarCameraScript::SetNOSDistance(float mul, float GravitySpeeed, float resetTime, float resetspeed) {
  nosDistance = mul;
  nosGravitySpeed = GravitySpeeed;
  nosResetTime = resetTime;
  nosResetSpeed = resetspeed;
}

void CarCameraScript::BackCamera_Relesed() { backCameraReleased = true; }

}  // namespace hl
