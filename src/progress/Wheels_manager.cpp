#include "progress/Wheels_manager.h"

namespace hl {

void Wheels_manager::Awake() {
  const std::array<Transform*, 4> wheels{FL, FR, BL, BR};
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    watchedFor[i] = wheels[i];
    watched[i].Reset(wheels[i] ? wheels[i]->gameObject() : nullptr);
  }
}

void Wheels_manager::GetWheelsBack() {
  const std::array<Transform*, 4> wheels{FL, FR, BL, BR};
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    Transform* wheel = wheels[i];
    if (!wheel) continue;
    // A field set after Awake is not watched; it is taken as the builder left it.
    if (wheel == watchedFor[i] && !watched[i]) continue;
    if (wheel->gameObject()->IsDestroying()) continue;
    wheel->SetParent(&transform(), false);
  }
}

}  // namespace hl
