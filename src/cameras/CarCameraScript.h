#pragma once
// The race's chase-camera rig: it trails the player's car with damped yaw and height, widens the view with
// speed, leans into turns, shakes at very high speed, dips on landing and pulls back while the nitro burns.
// A look-back view (held from the HUD's camera button, or the C key) shows what is behind the car.
//
// The rig does nothing until CamStart binds it to the player's car. Each physics step it reads the heading
// to follow from the car; after each frame it moves itself, the shake child and the horizon pivot.
#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Object.h"

namespace hl {

class Camera;
class CarController_QV;
class GlobalManager;
class Rigidbody;
class Transform;

class CarCameraScript : public Component {
 public:
  // Authoring.
  Camera* Camk = nullptr;  // the race camera
  float OriginalDistance = 6.4f;
  float height = 1.4f;
  float rotationDamping = 3.0f;  // per second
  float heightDamping = 2.0f;    // per second
  float defaultFOV = 60.0f;
  float PlusFOV = 10.0f;  // extra degrees at SpeedPercentage 1
  Transform* HorizonPivot = nullptr;
  float HorizonRotation = 0.0f;  // roll, degrees, at full speed and full lock
  float HorizonPosition = 0.0f;  // sideways slide at full speed and full lock
  float HorizonSpeed = 0.0f;
  Transform* ShakeTransform = nullptr;  // carries the shake and the landing dip
  float ShakeSpeed = 1.0f;
  float ShakeMagnitude = 1.0f;  // degrees
  float ShakePositionSpeed = 1.0f;
  // The run's session values: on Low quality the far clip shrinks and the shake and dip are skipped.
  // Set by the scene builder; without it the rig runs at full quality.
  const GlobalManager* globalManager = nullptr;

  // Run-time state.
  Transform* car = nullptr;  // the followed transform; empty while looking back
  Ref<CarController_QV> Newcar;
  Rigidbody* _rig = nullptr;
  Vector3 rotationVector{0.0f};  // y: the heading to follow
  float myAngle = 0.0f;
  float myHeight = 0.0f;
  float distance = 0.0f;
  float ODistance = 0.0f;
  float distanceGravity = 0.0f;
  float resetSpeed = 0.0f;
  float ShockDisY = 0.0f;  // landing dip; the car sets -4 on landing
  float speedPercentage = 0.0f;
  bool GameStarted = false;
  float temp_horizonSpeed = 0.0f;

  // Binds the rig to the player's car; the race rules call it once every opponent has spawned.
  void CamStart();
  // The race begins: the camera comes on and the horizon regains its authored speed 4 s later.
  void StartGame();
  // A temporary pull-back of `mul` units at rate GravitySpeeed, returning at `resetspeed` after resetTime s.
  void SetNOSDistance(float mul, float GravitySpeeed, float resetTime, float resetspeed);
  void BackCamera_Pressed();
  void BackCamera_Relesed();

  bool IsLookingBack() const { return lookingBack; }

  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;

 private:
  bool IsLowQuality() const;
  bool FollowSuspended() const;
  bool Following();
  void RunPendingResets();
  void Follow(float dt);
  void Shake(float dt);
  void WidenView();
  void LeanHorizon(float dt);

  static constexpr double kNone = -1.0;
  double nosResetAt = kNone;        // scaled time of the pending pull-back reset
  double horizonResetAt = kNone;    // scaled time at which HorizonSpeed is restored
  Transform* homeParent = nullptr;  // where the rig hung before the look-back
  bool lookingBack = false;
};

}  // namespace hl
