#include "vehicles/EnemyWheellRotator.h"

#include "platform/core/GameObject.h"
#include "vehicles/EnemyController.h"

namespace hl {

// Per rendered frame and not scaled by time: the spin only has to look right at race speeds.
void EnemyWheellRotator::LateUpdate() {
  if (!VehicleController) return;
  transform().Rotate(Vec3::right, VehicleController->speed * 4.0f, Space::Self);
}

}  // namespace hl
