#include "cameras/StartAnim.h"

#include "cameras/CarCameraScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "progress/GlobalManager.h"
#include "race/GameManager.h"
#include "race_screens/GameplayUI.h"
#include "vehicles/CarController_QV.h"

namespace hl {

namespace {
// The start camera aims at the car's roof line rather than its wheels.
constexpr float kLookHeight = 0.6f;
}  // namespace

GameManager* StartAnim::Manager() const { return GM ? GM : GameManager::Instance; }

void StartAnim::Start() {
  if (ended) return;  // skipped before it began
  instacne = this;
  GameManager* gm = Manager();
  CarCameraScript* rig = gm ? gm->_camera_Parent : nullptr;
  if (rig) MainCameraGame = rig->gameObject();
  if (gm && gm->globalManager) isSoundEnabled = gm->globalManager->isSoundOn();
  if (quick) {
    if (Cam_Parent) Cam_Parent->SetActive(false);
    StartCoroutine(Countdown());
    return;
  }
  // One camera draws the world at a time: the race camera comes back with the race.
  if (rig && rig->Camk) rig->Camk->SetEnabled(false);
  CarController_QV* car = gm ? gm->PlayerCar.Get() : nullptr;
  if (Cam_Parent && car) {
    Cam_Parent->transform().SetParent(&car->transform(), false);
    Cam_Parent->transform().SetLocalPosition(Vec3::zero);
    Cam_Parent->transform().SetLocalRotation(Quat::identity);
  }
  if (Cam) {
    if (Animator* animation = Cam->GetComponent<Animator>()) {
      animation->SetEnabled(true);
      animation->Play(flyInClip);
    }
  }
  StartCoroutine(Countdown());
}

Routine StartAnim::Countdown() {
  for (AudioSource* step : Count) {
    if (step) {
      step->gameObject()->SetActive(true);
      if (isSoundEnabled) step->Play();
    }
    co_await Wait(quick ? quickStepSeconds : stepSeconds);
  }
  EndCinamatics();
}

void StartAnim::LateUpdate() {
  GameManager* gm = Manager();
  CarController_QV* car = gm ? gm->PlayerCar.Get() : nullptr;
  if (Cam && car && !ended && !quick)
    Cam->transform().LookAt(car->transform().position() + Vec3::up * kLookHeight);
}

// The race view starts exactly where the start camera stopped and eases back behind the car: the horizon
// pivot takes the start camera's pose, less the race camera's own offset under the pivot.
void StartAnim::HandOver(CarCameraScript& rig) {
  Transform& pivot = *rig.HorizonPivot;
  const Transform& start = Cam->transform();
  Vector3 offset = Vec3::zero;
  Quaternion turn = Quat::identity;
  if (rig.Camk) {
    const Quaternion inverse = glm::inverse(pivot.rotation());
    offset = inverse * (rig.Camk->transform().position() - pivot.position());
    turn = inverse * rig.Camk->transform().rotation();
  }
  const Quaternion rotation = start.rotation() * glm::inverse(turn);
  pivot.SetPositionAndRotation(start.position() - rotation * offset, rotation);
}

void StartAnim::EndCinamatics() {
  if (ended) return;
  ended = true;
  GameManager* gm = Manager();
  CarCameraScript* rig = gm ? gm->_camera_Parent : nullptr;
  if (Cam_Parent) Cam_Parent->SetActive(false);
  if (rig && rig->HorizonPivot && Cam && !quick) HandOver(*rig);
  if (gm && gm->Gameplay_obj) gm->Gameplay_obj->StartGame();
  if (MainCameraGame) MainCameraGame->SetActive(true);
  if (gm && gm->skip_obj) gm->skip_obj->SetEnabled(false);
  // The start camera hangs under the car until the sequence goes; it goes with it.
  if (Cam_Parent && Cam_Parent->transform().parent() != &transform()) Destroy(Cam_Parent);
  Destroy(gameObject());
}

void StartAnim::OnDestroy() {
  if (instacne == this) instacne = nullptr;
}

}  // namespace hl
