/*
 * Start subscribes the emitter to its hub and OnDestroy unsubscribes it; each notification in
 * between only flips the particle emission.
 */
#include "vehicles/TireBurnout.h"

#include "platform/core/GameObject.h"
#include "vehicles/VehicleAVFX.h"

namespace hl {

void TireBurnout::Start() {
  smoke = GetComponent<ParticleSystem>();
  emission = smoke ? &smoke->emission : nullptr;
  if (!vfx) vfx = gameObject()->GetComponentInParent<VehicleAVFX>();
  if (VehicleAVFX* hub = vfx.Get()) {
    hub->onToggleBurout.Add(this, &TireBurnout::OnToggleBurnout);
    // Remembers the hub actually subscribed to, so OnDestroy removes the handler there even if vfx
    // has been reassigned.
    subscribed = hub;
  }
}

void TireBurnout::OnDestroy() {
  if (VehicleAVFX* hub = subscribed.Get()) hub->onToggleBurout.Remove(this, &TireBurnout::OnToggleBurnout);
  subscribed = nullptr;
}

void TireBurnout::OnToggleBurnout(bool flag) {
  if (emission) emission->enabled = flag;
}

}  // namespace hl
