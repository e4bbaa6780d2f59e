#include "cameras/CarCameraScript.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "progress/GlobalManager.h"
#include "race/GameManager.h"
#include "vehicles/CarController_QV.h"
#include "vehicles/PlayerInput.h"

namespace hl {

namespace {
// Reversing faster than this swings the rig round to look along the direction of travel.
constexpr float kReverseSpeed = -0.1f;
// Only a car this fast makes the camera tremble.
constexpr float kShakeSpeed = 120.0f;
constexpr float kLowQualityFarClip = 500.0f;
// The start sequence keeps the horizon slow; it is handed its authored speed this long after the start.
constexpr float kHorizonRestoreDelay = 4.0f;
constexpr float kStartHorizonSpeed = 1.0f;
// The look-back view: ahead of the car, turned to face its tail.
constexpr Vector3 kLookBackPosition{1.8f, 0.67f, 7.56f};
constexpr Vector3 kLookBackEuler{9.027f, -170.076f, 0.895f};
constexpr KeyCode kLookBackKey = KeyCode::C;
}  // namespace

bool CarCameraScript::IsLowQuality() const {
  return globalManager && globalManager->Quality == QualitySetting::Low;
}

// The fail camera takes the rig off to the car's fail mount; following on would drag it back.
bool CarCameraScript::FollowSuspended() const {
  return GameManager::Instance && GameManager::Instance->IsGameFailed;
}

void CarCameraScript::CamStart() {
  if (IsLowQuality() && Camk) Camk->farClipPlane = kLowQualityFarClip;
  temp_horizonSpeed = HorizonSpeed;
  HorizonSpeed = kStartHorizonSpeed;
  GameStarted = true;
  CarController_QV* player = GameManager::Instance ? GameManager::Instance->PlayerCar.Get() : nullptr;
  if (!player) {
    Debug::LogWarning("CarCameraScript: CamStart without a player car; the camera stays where it is");
    return;
  }
  Newcar = player;
  car = &player->transform();
  _rig = player->GetComponent<Rigidbody>();
  ODistance = distance = OriginalDistance;
  distanceGravity = 1.0f;
}

void CarCameraScript::StartGame() {
  if (Camk) Camk->SetEnabled(true);
  GameStarted = true;
  horizonResetAt = Time::time() + kHorizonRestoreDelay;
}

void CarCameraScript::SetNOSDistance(float mul, float GravitySpeeed, float resetTime, float resetspeed) {
  resetSpeed = resetspeed;
  distanceGravity = GravitySpeeed;
  ODistance = OriginalDistance + mul;
  // One pending reset only: a fresh burn before it is due pushes it back, so the rig stays out.
  nosResetAt = Time::time() + resetTime;
}

void CarCameraScript::BackCamera_Pressed() {
  CarController_QV* player = Newcar.Get();
  if (!player) return;
  Transform& rig = transform();
  if (!lookingBack) homeParent = rig.parent();
  lookingBack = true;
  rig.SetParent(&player->transform(), true);
  car = nullptr;
  rig.SetLocalPosition(kLookBackPosition);
  rig.SetLocalEulerAngles(kLookBackEuler);
}

void CarCameraScript::BackCamera_Relesed() {
  Time::SetTimeScale(1.0f);
  if (lookingBack) {
    transform().SetParent(homeParent, true);
    homeParent = nullptr;
    lookingBack = false;
  }
  if (CarController_QV* player = Newcar.Get()) car = &player->transform();
}

void CarCameraScript::RunPendingResets() {
  const double now = Time::time();
  if (nosResetAt != kNone && now >= nosResetAt) {
    nosResetAt = kNone;
    ODistance = OriginalDistance;
    distanceGravity = resetSpeed;
  }
  if (horizonResetAt != kNone && now >= horizonResetAt) {
    horizonResetAt = kNone;
    HorizonSpeed = temp_horizonSpeed;
  }
}

// The car is released a second after the finish; the rig lets go of it then rather than follow a ghost.
bool CarCameraScript::Following() {
  if (!Newcar) {
    car = nullptr;
    _rig = nullptr;
  }
  return car && !FollowSuspended();
}

void CarCameraScript::FixedUpdate() {
  if (!Following()) return;
  const Vector3 localVelocity = _rig ? car->InverseTransformDirection(_rig->velocity()) : Vec3::zero;
  float heading = car->eulerAngles().y;
  if (localVelocity.z < kReverseSpeed) heading += 180.0f;
  rotationVector.y = heading;
}

void CarCameraScript::Update() {
  if (!Newcar || FollowSuspended()) return;
  if (Input::GetKeyDown(kLookBackKey)) BackCamera_Pressed();
  if (Input::GetKeyUp(kLookBackKey)) BackCamera_Relesed();
}

void CarCameraScript::LateUpdate() {
  RunPendingResets();
  if (!Following()) return;
  const float dt = Time::deltaTime();
  speedPercentage = Newcar->SpeedPercentage;
  Follow(dt);
  if (!IsLowQuality()) Shake(dt);
  if (GameStarted) {
    WidenView();
    LeanHorizon(dt);
  }
}

void CarCameraScript::Follow(float dt) {
  Transform& rig = transform();
  const Vector3 carPos = car->position();
  myAngle = Mathf::LerpAngle(rig.eulerAngles().y, rotationVector.y, rotationDamping * dt);
  myHeight = Mathf::Lerp(rig.position().y, carPos.y + height, heightDamping * dt);
  distance = Mathf::Lerp(distance, ODistance, dt * distanceGravity);
  Vector3 pos = carPos - Quat::Euler(0.0f, myAngle, 0.0f) * Vec3::forward * distance;
  pos.y = myHeight;
  rig.SetPosition(pos);
  rig.LookAt(carPos);
}

void CarCameraScript::Shake(float dt) {
  ShockDisY = Mathf::Lerp(ShockDisY, 0.0f, dt * ShakePositionSpeed);
  if (!ShakeTransform) return;
  Quaternion target = Quat::identity;
  if (Newcar->speed > kShakeSpeed) {
    const float x = Random::Range(-1.0f, 1.0f) * ShakeMagnitude;
    const float y = Random::Range(-1.0f, 1.0f) * ShakeMagnitude;
    const float z = Random::Range(-1.0f, 1.0f) * ShakeMagnitude;
    target = Quat::Euler(x, y, z);
  }
  ShakeTransform->SetLocalRotation(Quat::Slerp(ShakeTransform->localRotation(), target, dt * ShakeSpeed));
  // Scaled by the car's speed, so a landing dip shows at speed and not at all at a standstill.
  const float follow = Mathf::Clamp01(dt * ShakePositionSpeed * speedPercentage);
  ShakeTransform->SetLocalPosition(
      Vec3::Lerp(ShakeTransform->localPosition(), {0.0f, ShockDisY, 0.0f}, follow));
}

// Not clamped: a nitro burn past the top speed keeps widening the view.
void CarCameraScript::WidenView() {
  if (Camk) Camk->fieldOfView = defaultFOV + PlusFOV * speedPercentage;
}

void CarCameraScript::LeanHorizon(float dt) {
  if (!HorizonPivot) return;
  const PlayerInput* input = Newcar->input ? Newcar->input : Newcar->GetComponent<PlayerInput>();
  const float lean = speedPercentage * (input ? input->Turn : 0.0f);
  const Quaternion roll = Quat::Euler(0.0f, 0.0f, -HorizonRotation * lean);
  HorizonPivot->SetLocalRotation(Quat::Slerp(HorizonPivot->localRotation(), roll, dt * HorizonSpeed));
  const float follow = Mathf::Clamp01(dt * HorizonSpeed);
  HorizonPivot->SetLocalPosition(
      Vec3::Lerp(HorizonPivot->localPosition(), {HorizonPosition * lean, 0.0f, 0.0f}, follow));
}

}  // namespace hl
