#include "vehicles/EnemyBoost.h"

#include "cameras/CarCameraScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "race/GameManager.h"
#include "vehicles/CarController_QV.h"
#include "vehicles/EnemyController.h"

namespace hl {

namespace {
constexpr float kBoostThrust = 100.0f;
constexpr float kPlayerBoostSeconds = 2.0f;

// The thrust the player's car has without the boost: its own, plus whatever nitro is burning. A fixed value
// here would leave a car tuned stronger than it crippled for the rest of the race.
float OwnThrust(const CarController_QV& car) {
  return car.realAcceleration + car.PlusAcclerationOnNos * static_cast<float>(car.NosMultiply);
}

GameObject* ParentObject(Collider& other) {
  Transform* parent = other.transform().parent();
  return parent ? parent->gameObject() : other.gameObject();
}
}  // namespace

void EnemyBoost::Start() {
  if (GameManager::Instance) CamTransform = GameManager::Instance->_camera_Parent;
}

void EnemyBoost::OnTriggerEnter(Collider& other) {
  GameObject* car = ParentObject(other);
  if (other.gameObject()->CompareTag("Opponent")) {
    if (EnemyController* enemy = car->GetComponent<EnemyController>()) enemy->driveForce = kBoostThrust;
  } else if (other.gameObject()->CompareTag("Player")) {
    PlayerCar = car;
    if (CarController_QV* player = car->GetComponent<CarController_QV>()) {
      player->driveForce = kBoostThrust;
      StartCoroutine(EndPlayerBoost());
    }
  }
}

Routine EnemyBoost::EndPlayerBoost() {
  co_await Wait(kPlayerBoostSeconds);
  if (PlayerCar)
    if (CarController_QV* player = PlayerCar->GetComponent<CarController_QV>())
      player->driveForce = OwnThrust(*player);
  if (CamTransform) CamTransform->BackCamera_Relesed();
}

}  // namespace hl
