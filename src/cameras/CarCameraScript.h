#pragma once
// The race's chase-camera rig: it trails the player's car with damped yaw and height, widens the view with
// speed, leans into turns, shakes at very high speed, dips on landing and pulls back while the nitro burns.
// Only the members the race code uses are here; the rest of the rig joins it with the cameras work.
#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"

namespace hl {

class CarCameraScript : public Component {
 public:
  float ShockDisY = 0.0f;  // landing dip; the car sets -4 on landing

  // The rig's state as the race sets it (the chase itself comes with the cameras work).
  bool started = false;
  Vector3 startPosition{0.0f};
  float nosDistance = 0.0f;
  float nosGravitySpeed = 0.0f;
  float nosResetTime = 0.0f;
  float nosResetSpeed = 0.0f;
  bool backCameraReleased = false;

  // Binds the rig to the player's car; the race rules call it once every opponent has spawned.
  void CamStart();
  // A temporary pull-back of `mul` units at rate GravitySpeeed, returning at `resetspeed` after resetTime s.
  void SetNOSDistance(float mul, float GravitySpeeed, float resetTime, float resetspeed);
  void BackCamera_Relesed();
};

}  // namespace hl
