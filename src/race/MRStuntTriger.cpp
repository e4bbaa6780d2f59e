/*
 * Slows time and hangs the race camera on a fixed point when the stunt starts, then turns it
 * towards the player's car in each Update. The anim flag joins the two halves: Update does nothing
 * until OnStuntTrigger has set it.
 */
#include "race/MRStuntTriger.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "race/GameManager.h"
#include "vehicles/CarController_QV.h"

namespace hl {

namespace {
constexpr float kSlowMotion = 0.3f;
constexpr float kRampCameraFov = 45.0f;
}  // namespace

// The car gives the normal time scale back when it lands; the camera stays at the ramp.
void MRStuntTriger::OnStuntTrigger() {
  // Comes before the GameManager check, so time slows even when there is no race scene to take a
  // camera from.
  Time::SetTimeScale(kSlowMotion);
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  if (gm->speedParticles) gm->speedParticles->gameObject()->SetActive(false);
  if (gm->_camera && CameraTransform) {
    Transform& cam = gm->_camera->transform();
    cam.SetParent(CameraTransform, false);
    // With the new parent set, a zero local position puts the camera exactly on CameraTransform.
    cam.SetLocalPosition(Vec3::zero);
    gm->_camera->fieldOfView = kRampCameraFov;
  }
  anim = true;
}

void MRStuntTriger::Update() {
  if (!anim) return;
  GameManager* gm = GameManager::Instance;
  if (!gm || !gm->_camera || !gm->PlayerCar) return;
  gm->_camera->transform().LookAt(gm->PlayerCar->transform());
}

}  // namespace hl
