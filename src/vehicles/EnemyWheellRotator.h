#pragma once
// Spins one of an opponent's wheels with the car's speed, after every frame.
#include "platform/core/Component.h"

namespace hl {

class EnemyController;
class EnemyInput;

class EnemyWheellRotator : public Component {
 public:
  EnemyInput* input = nullptr;
  EnemyController* VehicleController = nullptr;

  void LateUpdate() override;
};

}  // namespace hl
