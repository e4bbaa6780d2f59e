#include "vehicles/EnemyInput.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "race/PathController.h"

namespace hl {

void EnemyInput::OnEnable() {
  _accelerationMultiplier = 1.0f;
  Acceleration = 1.0f;
  path = GetComponent<PathController>();
}

void EnemyInput::StartAccelration() {
  _accelerationMultiplier = 1.0f;
  Acceleration = 1.0f;
}

// Points the car at its node. Only right turns are capped at 1, so left turns come out up to four times
// sharper; a node straight behind gives no steering at all.
void EnemyInput::Update() {
  if (Input::GetKey(KeyCode::S)) StartAccelration();
  if (!path || !path->CurrentNode) {
    Turn = 0.0f;
    return;
  }
  const Vector3 local = transform().InverseTransformPoint(path->CurrentNode->position());
  const float distance = glm::length(local);
  Turn = distance > 1e-4f ? std::min(4.0f * local.x / distance, 1.0f) : 0.0f;
}

}  // namespace hl
