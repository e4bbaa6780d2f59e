/*
 * FollowCar picks the target, and FixedUpdate places the rig behind it with damped yaw and height,
 * then aims at it. The look-back press hands the pivot to the car and clears the target, which
 * stops the follow; the release takes the pivot back and starts it again. Shake turns only the
 * camera's own transform, so it runs alongside the follow.
 */
#include "cameras/SmoothCam.h"

#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "race/GameManager.h"
#include "vehicles/CarController_QV.h"

namespace hl {

namespace {
constexpr float kPivotSlidePerSpeed = -2.0f;
constexpr Vector3 kLookBackPosition{0.0f, -0.69f, 6.52f};
constexpr Vector3 kLookBackEuler{5.306f, 180.0f, -0.02f};
constexpr Vector3 kPivotHome{0.0f, -1.6f, 0.0f};
}  // namespace

void SmoothCam::Start() {
  if (!car && GameManager::Instance) car = GameManager::Instance->PlayerCar;
  if (car) FollowCar();
}

void SmoothCam::FollowCar() {
  CarController_QV* player = car.Get();
  target = player ? &player->transform() : nullptr;
  targetIsCar = player != nullptr;
}

void SmoothCam::FixedUpdate() {
  CarController_QV* player = car.Get();
  // Only a target taken from the car is dropped along with it; one assigned from elsewhere leaves
  // targetIsCar false and is still followed.
  if (!player && targetIsCar) target = nullptr;  // the car has been released
  if (!target) return;
  const float step = Time::fixedDeltaTime();
  Transform& rig = transform();
  const Vector3 targetPos = target->position();
  const float yaw = Mathf::LerpAngle(rig.eulerAngles().y, target->eulerAngles().y, rotationDamping * step);
  const float y = Mathf::Lerp(rig.position().y, targetPos.y + height, heightDamping * step);
  // The offset uses the damped yaw rather than the target's own, so in a turn the car swings
  // across the view before the rig catches up behind it.
  Vector3 pos = targetPos - Quat::Euler(0.0f, yaw, 0.0f) * Vec3::forward * distance;
  pos.y = y;
  rig.SetPosition(pos);
  if (Pivot && player) {
    Vector3 local = Pivot->localPosition();
    // A SpeedPercentage of 0.5 puts the pivot at z = -1, and 1 puts it at -2; x and y stay as they
    // were.
    local.z = player->SpeedPercentage * kPivotSlidePerSpeed;
    Pivot->SetLocalPosition(local);
  }
  rig.LookAt(targetPos);
}

void SmoothCam::BackCamera_Pressed() {
  CarController_QV* player = car.Get();
  if (!Pivot || !player) return;
  Pivot->SetParent(&player->transform(), true);
  // With no target FixedUpdate returns early, so its speed slide can't overwrite the z of the
  // look-back position set below.
  target = nullptr;
  targetIsCar = false;
  Pivot->SetLocalPosition(kLookBackPosition);
  Pivot->SetLocalEulerAngles(kLookBackEuler);
}

void SmoothCam::BackCamera_Relesed() {
  if (Pivot) {
    Pivot->SetParent(&transform(), true);
    Pivot->SetLocalPosition(kPivotHome);
    Pivot->SetLocalRotation(Quat::identity);
  }
  FollowCar();
}

void SmoothCam::StartShake(float dur, float mag) {
  // Shake uses Cam without testing it, so the test has to be made before the coroutine starts.
  if (Cam) StartCoroutine(Shake(dur, mag));
}

Routine SmoothCam::Shake(float dur, float mag) {
  const Quaternion saved = Cam->localRotation();
  // The roll keeps the saved quaternion's z component, read as degrees: a near-level tilt, as the rig
  // has always shaken.
  for (float elapsed = 0.0f; elapsed < dur; elapsed += Time::deltaTime()) {
    const float x = Random::Range(-1.0f, 1.0f) * mag;
    const float y = Random::Range(-1.0f, 1.0f) * mag;
    Cam->SetLocalEulerAngles({x, y, saved.z});
    co_await NextFrame();
  }
  Cam->SetLocalRotation(saved);
}

}  // namespace hl
