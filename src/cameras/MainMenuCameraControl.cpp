/*
 * ChangeCamera hangs the camera under a mount and restarts a timer; LateUpdate eases the camera's
 * local pose toward zero until the timer runs out, then leaves it alone.
 */
#include "cameras/MainMenuCameraControl.h"

#include "platform/core/Debug.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace hl {

namespace {
constexpr float kGlideSeconds = 5.0f;
}  // namespace

void MainMenuCameraControl::ChangeCamera(MMCamAngles campos) {
  // A negative value converts to a huge unsigned index, so the single size test rejects it too.
  const auto index = static_cast<std::size_t>(campos);
  if (!MainCam || index >= CamAngles.size() || !CamAngles[index].Position) {
    Debug::LogWarning("MainMenuCameraControl: no camera angle ", static_cast<int>(campos));
    return;
  }
  // The camera keeps where it is and glides from there into the new mount.
  MainCam->SetParent(CamAngles[index].Position, true);
  updatetimer = kGlideSeconds;
}

void MainMenuCameraControl::LateUpdate() {
  if (updatetimer <= 0.0f || !MainCam) return;
  const float dt = Time::deltaTime();
  updatetimer -= dt;
  // Local zero is the mount itself. At 60 frames per second and the default speed, each frame
  // covers about 3% of the offset that is left.
  MainCam->SetLocalPosition(
      Vec3::Lerp(MainCam->localPosition(), Vec3::zero, Mathf::Clamp01(dt * CamShiftSpeed)));
  MainCam->SetLocalRotation(Quat::Slerp(MainCam->localRotation(), Quat::identity, dt * CamShiftSpeed));
}

}  // namespace hl
