#include "cameras/CinematicCamera.h"

#include "cameras/CinameticEvents_SO.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "race/GameManager.h"
#include "vehicles/CarController_QV.h"

namespace hl {

namespace {
// The finish plays in slow motion.
constexpr float kFinishTimeScale = 0.5f;
// Samples per path segment, for an even speed along curved segments.
constexpr int kPathResolution = 10;
constexpr float kLookHeight = 0.6f;
}  // namespace

GameManager* CinematicCamera::Manager() const { return GM ? GM : GameManager::Instance; }

void CinematicCamera::OnEnable() {
  GameManager* gm = Manager();
  // The HUD stays visible over the cinematic.
  if (Cam && gm && gm->_UIcamera) Cam->AddToStack(gm->_UIcamera);
  if (cinameticEvents) cinameticEvents->cinematicCameraEvent.Add(this, &CinematicCamera::SetUP);
}

void CinematicCamera::OnDisable() {
  if (cinameticEvents) cinameticEvents->cinematicCameraEvent.Remove(this, &CinematicCamera::SetUP);
}

void CinematicCamera::MountOnCar() {
  GameManager* gm = Manager();
  CarController_QV* car = gm ? gm->PlayerCar.Get() : nullptr;
  if (!car) return;
  lookAt = car->transform().position() + Vec3::up * kLookHeight;
  const Vector3 forward = car->transform().forward();
  transform().SetPositionAndRotation(car->transform().position(),
                                     Quat::LookRotation({forward.x, 0.0f, forward.z}, Vec3::up));
}

void CinematicCamera::SetUP() {
  GameManager* gm = Manager();
  MountOnCar();
  if (FinishParticles) FinishParticles->SetActive(true);
  if (slomoCamera) slomoCamera->gameObject()->SetActive(true);
  if (gm && gm->_camera) gm->_camera->gameObject()->SetActive(false);
  CamerapathVect.clear();
  for (const CameraPath& point : cameraPaths)
    if (point.pathPoint) CamerapathVect.push_back(point.pathPoint->localPosition());
  Time::SetTimeScale(kFinishTimeScale);
  DOCamerapath();
}

void CinematicCamera::DOCamerapath() {
  if (!slomoCamera) return;
  flying = true;
  const Vector3 local = slomoCamera->localEulerAngles();
  const Vector3 world = slomoCamera->eulerAngles();
  Tweens::LocalRotate(*slomoCamera, {world.x - 10.0f, local.y, local.z}, CameraMoveTime);
  if (CamerapathVect.empty()) return;
  Tweens::LocalPath(*slomoCamera, CamerapathVect, CameraMoveTime, pathType, pathMode, kPathResolution)
      .SetEase(Ease::Linear);
}

// Path tweens move the camera without turning it; the camera keeps the car in the middle of the picture.
void CinematicCamera::LateUpdate() {
  if (!flying || !slomoCamera) return;
  GameManager* gm = Manager();
  CarController_QV* car = gm ? gm->PlayerCar.Get() : nullptr;
  // The car is released a moment after the finish; the camera keeps looking where it was last.
  if (car) lookAt = car->transform().position() + Vec3::up * kLookHeight;
  slomoCamera->LookAt(lookAt);
}

}  // namespace hl
