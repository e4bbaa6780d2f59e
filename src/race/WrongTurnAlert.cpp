/*
 * Checks each frame whether the car faces against a reference point, and times how long it does
 * so. Past one second the sign shows; past three a coroutine puts the car back on the respawn
 * point. Update and the coroutine share waitTime and isWrongWay, and respawnPending keeps a second
 * coroutine from starting meanwhile.
 */
#include "race/WrongTurnAlert.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "race/GameManager.h"
#include "race/PathController.h"
#include "race/RaceManager_QV.h"
#include "race_screens/GameplayUI.h"

namespace hl {

namespace {
constexpr float kShowSignAfter = 1.0f;
constexpr float kRespawnAfter = 3.0f;
constexpr float kRespawnDelay = 0.3f;
}  // namespace

void WrongTurnAlert::Start() {
  if (!waypointsContainer) waypointsContainer = GetComponent<PathController>();
  GameManager* gm = GameManager::Instance;
  if (gm) {
    if (!PM) PM = gm->positionmanager;
    if (!wrongway && gm->Gameplay_obj) wrongway = gm->Gameplay_obj->wrongWay;
  }
  // Both points start at the race's first spawn point.
  Transform* start = waypointsContainer ? waypointsContainer->StartPoint : nullptr;
  if (!start && gm && gm->MyRace && !gm->MyRace->SpawnPoints.empty()) start = gm->MyRace->SpawnPoints[0];
  if (!PointForRespawn) PointForRespawn = start;
  if (!PointForWrongway) PointForWrongway = start;
}

void WrongTurnAlert::Update() {
  // A negative dot product means the headings differ by more than 90 degrees: at 100 degrees it is
  // about -0.17, at 80 about 0.17.
  if (PointForWrongway && glm::dot(transform().forward(), PointForWrongway->forward()) < 0.0f) {
    isWrongWay = true;
  } else {
    if (isWrongWay) {
      if (wrongway) wrongway->SetActive(false);
      waitTime = 0.0f;
    }
    isWrongWay = false;
  }
  if (!isWrongWay) return;
  waitTime += Time::deltaTime();
  if (waitTime > kShowSignAfter && wrongway) wrongway->SetActive(true);
  if (waitTime > kRespawnAfter) {
    RespawnCar();
    isWrongWay = false;
  }
}

// One respawn at a time: the car still faces the wrong way during the 0.3 s before it is put back.
void WrongTurnAlert::RespawnCar() {
  if (respawnPending) return;
  respawnPending = true;
  StartCoroutine(ResapawnCar_Delay());
}

Routine WrongTurnAlert::ResapawnCar_Delay() {
  co_await Wait(kRespawnDelay);
  respawnPending = false;
  waitTime = 0.0f;
  // The sign and flags are reset even when there is no point to return to.
  if (wrongway) wrongway->SetActive(false);
  isWrongWay = false;
  if (!PointForRespawn) co_return;
  const Vector3 position = PointForRespawn->position();
  const Quaternion rotation = PointForRespawn->rotation();
  if (Rigidbody* body = GetComponent<Rigidbody>()) {
    // Without this the car would keep its old speed after the move.
    body->SetVelocity(Vec3::zero);
    body->SetPosition(position);
    body->SetRotation(rotation);
  }
  transform().SetPositionAndRotation(position, rotation);
  // The heading is now judged against the point the car stands on, not one it had reached further
  // on.
  PointForWrongway = PointForRespawn;
}

}  // namespace hl
