/*
 * Enabling finds the car and rewinds the timer, so Update gives a full camera look each time.
 */
#include "race/FinishLine.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "race/GameManager.h"
#include "vehicles/CarController_QV.h"

namespace hl {

namespace {
constexpr float kLookSeconds = 0.5f;
}  // namespace

void FinishLine::OnEnable() {
  const GameManager* gm = GameManager::Instance;
  // Looked up only here: a car that arrives later is not followed until the next enabling.
  car = gm && gm->PlayerCar ? &gm->PlayerCar->transform() : nullptr;
  lookTime = 0.0f;
  if (Particles) Particles->SetActive(true);
}

void FinishLine::Update() {
  // Tested before the frame's time is added, so a look at 0.49 s still runs.
  if (!car || !Cam || lookTime >= kLookSeconds) return;
  Cam->transform().LookAt(*car);
  lookTime += Time::deltaTime();
}

}  // namespace hl
