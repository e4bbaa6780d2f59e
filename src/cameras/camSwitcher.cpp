/*
 * LoadFraming turns the selected framing into a rest distance, a height and the extra distance to
 * add at full speed. LateUpdate reads the car's speed, adjusts the field of view, and eases yaw,
 * height and distance toward their goals before it places and turns the rig. After a change of
 * framing the distance and height therefore glide over, while the pitch changes at once. The pivot
 * is handled apart from this, by the three methods that tilt, reset or place it.
 */
#include "cameras/camSwitcher.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "race/GameManager.h"
#include "vehicles/CarController_QV.h"

namespace hl {

namespace {
constexpr float kMinFov = 50.0f;
constexpr float kMaxFov = 85.0f;
constexpr float kRestFov = 60.0f;
constexpr float kWidenRate = 20.0f;  // degrees per second at full speed
constexpr float kRelaxRate = 10.0f;  // degrees per second back toward the rest view
constexpr float kYawFollow = 2.0f;
constexpr float kHeightFollow = 5.0f;
constexpr float kDistanceFollow = 2.0f;
constexpr float kRollShare = 0.1f;
constexpr float kPitchPerHeight = 10.0f;
constexpr float kFallTilt = 10.0f;
constexpr KeyCode kSwitchKey = KeyCode::C;
}  // namespace

void camSwitcher::LoadFraming() {
  if (camPosIndex < 0 || camPosIndex >= static_cast<int>(camPos.size())) {
    if (!camPos.empty())
      Debug::LogWarning("camSwitcher: camPosIndex ", camPosIndex, " is outside the ", camPos.size(),
                        " framings; using the first");
    camPosIndex = 0;
    if (camPos.empty()) {
      // With no framings at all, the distance and height already in the fields stay in use. The
      // defaults leave 3.2 - 3.0 = 0.2 to add at full speed.
      dist_Fraction = MaxDistance - startDistance;
      return;
    }
  }
  startDistance = camPos[static_cast<std::size_t>(camPosIndex)].StartDistance;
  height = camPos[static_cast<std::size_t>(camPosIndex)].Height;
  dist_Fraction = MaxDistance - startDistance;
}

void camSwitcher::Start() {
  if (!car && GameManager::Instance) car = GameManager::Instance->PlayerCar;
  if (!cameraTarget && car) {
    cameraTarget = &car->transform();
    // Records that the target came from the car, so LateUpdate drops it when the car goes; a
    // target assigned beforehand is kept.
    targetIsCar = true;
  }
  LoadFraming();
  // Starting at the rest distance keeps the first frames from easing out from zero.
  currentDistance = startDistance;
  if (Rigidbody* body = GetComponent<Rigidbody>())
    body->SetConstraints(body->constraints() | RigidbodyConstraints::FreezeRotation);
}

void camSwitcher::ChangeCam() {
  if (camPos.empty()) return;
  // The remainder wraps the index round: with three framings, 2 is followed by 0.
  camPosIndex = (camPosIndex + 1) % static_cast<int>(camPos.size());
  LoadFraming();
}

void camSwitcher::FallCamFeature() {
  // Tilts add up, so two calls give 20 degrees, until ResetCameraPivot or
  // SetCameraPostionOnComplete sets the rotation afresh.
  if (Pivot) Pivot->Rotate(Vec3::right, kFallTilt, Space::Self);
}

void camSwitcher::ResetCameraPivot() {
  if (!Pivot) return;
  Pivot->SetLocalRotation(Quat::identity);
  Pivot->SetLocalPosition(Vec3::zero);
}

void camSwitcher::SetCameraPostionOnComplete() {
  if (!Pivot) return;
  Pivot->SetLocalPosition(finishPivot_Pos);
  Pivot->SetLocalEulerAngles(finishPivot_Rot);
}

void camSwitcher::Update() {
  if (Input::GetKeyDown(kSwitchKey)) ChangeCam();
}

// Below half speed the view relaxes toward the rest angle; above it, it widens up to the limit.
void camSwitcher::UpdateFieldOfView(float v, float dt) {
  // Above the rest view, widening and relaxing cancel out at v = 0.5, and at v = 1 the view gains
  // a net 10 degrees per second. The clamp comes before the relaxing step, so at full speed the
  // view settles just under the upper limit.
  float fov = Mathf::Clamp(backCamera->fieldOfView + v * kWidenRate * dt, kMinFov, kMaxFov);
  if (fov < kRestFov) fov += kRelaxRate * dt;
  if (fov > kRestFov) fov -= kRelaxRate * dt;
  backCamera->fieldOfView = fov;
}

void camSwitcher::LateUpdate() {
  if (targetIsCar && !car) cameraTarget = nullptr;  // the car has been released
  if (!cameraTarget) return;
  const float dt = Time::deltaTime();
  CarController_QV* player = car.Get();
  if (backCamera) {
    if (isLookat && player) backCamera->transform().LookAt(player->transform().position());
    backCamera->SetEnabled(true);
    backCamera->gameObject()->SetActive(true);
  }
  // A car in the air counts as standing still, so during a jump the view and the trailing distance
  // ease back toward rest.
  const float v = (player && player->isOnGround) ? player->SpeedPercentage : 0.0f;
  if (backCamera) UpdateFieldOfView(v, dt);

  Transform& rig = transform();
  const Vector3 targetPos = cameraTarget->position();
  const float yaw = Mathf::LerpAngle(rig.eulerAngles().y, cameraTarget->eulerAngles().y, kYawFollow * dt);
  const float y = Mathf::Lerp(rig.position().y, targetPos.y + height, kHeightFollow * dt);
  // The goal moves from startDistance at v = 0 to MaxDistance at v = 1.
  currentDistance = Mathf::Lerp(currentDistance, startDistance + v * dist_Fraction, kDistanceFollow * dt);
  Vector3 pos = targetPos - Quat::Euler(0.0f, yaw, 0.0f) * Vec3::forward * currentDistance;
  pos.y = y;
  rig.SetPosition(pos);
  rig.LookAt(targetPos);

  const float z = cameraTarget->eulerAngles().z;
  // Angles above 180 are leans the other way: 20 gives a roll of 2, while 350 means -10 and gives
  // -1. Without the split, 350 would roll the view by 35.
  if (z > 0.0f && z < 180.0f)
    roll = z * kRollShare;
  else if (z > 180.0f)
    roll = -(360.0f - z) * kRollShare;
  // The pitch depends on the framing's height alone: a height of 1 gives 10 degrees and 1.5 gives
  // 15.
  rig.SetRotation(Quat::Euler(height * kPitchPerHeight, yaw, roll));
}

}  // namespace hl
