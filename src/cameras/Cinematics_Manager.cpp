/*
 * Holds what the cut-scene components share, reached through the static Instance that Awake sets.
 * Start moves the player car's body and wheels under their pivots, while a cut scene fills in
 * CarParent and calls SetDolyCartChild to hang it on the dolly. lateCall ends the cut scene: it
 * tells the HUD first, then destroys this object.
 */
#include "cameras/Cinematics_Manager.h"

#include "cameras/CarCameraScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "race/GameManager.h"
#include "race_screens/GameplayUI.h"
#include "vehicles/CarController_QV.h"

namespace hl {

namespace {
void MountAtZero(Transform& child, Transform* parent) {
  child.SetParent(parent, false);
  child.SetLocalPosition(Vec3::zero);
  child.SetLocalRotation(Quat::identity);
}
}  // namespace

GameManager* Cinematics_Manager::Manager() const { return GM ? GM : GameManager::Instance; }

void Cinematics_Manager::Awake() { Instance = this; }

void Cinematics_Manager::OnDestroy() {
  // The test matters when a newer manager has already registered itself: destroying the older one
  // must not clear the newer one's entry.
  if (Instance == this) Instance = nullptr;
}

void Cinematics_Manager::OnEnable() {
  if (isTest) return;
  GameManager* gm = Manager();
  if (gm && gm->_camera_Parent) MainCameraGame = gm->_camera_Parent->gameObject();
}

void Cinematics_Manager::Start() {
  if (isTest) return;
  GameManager* gm = Manager();
  CarController_QV* car = gm ? gm->PlayerCar.Get() : nullptr;
  if (!car) return;
  mainCarBody = car->carBody_obj;
  mainCarWheel = car->wheels_obj;
  if (mainCarBody && mainCarBody_pivot) MountAtZero(mainCarBody->transform(), mainCarBody_pivot);
  if (mainCarWheel && mainCarWheel_pivot) MountAtZero(mainCarWheel->transform(), mainCarWheel_pivot);
}

void Cinematics_Manager::SetDolyCartChild() {
  // CarParent has to be set before this call; with either transform missing, nothing moves.
  if (CarParent && DC_CarParent) MountAtZero(*CarParent, DC_CarParent);
}

void Cinematics_Manager::StopWheel() {
  GameManager* gm = Manager();
  if (CarController_QV* car = gm ? gm->PlayerCar.Get() : nullptr) car->isWheeelRotating = false;
}

void Cinematics_Manager::lateCall() {
  GameManager* gm = Manager();
  if (gm && gm->Gameplay_obj) gm->Gameplay_obj->EndCinematics();
  Destroy(gameObject());
}

}  // namespace hl
