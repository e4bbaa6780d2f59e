#pragma once
// A tyre-smoke emitter on the player's car, switched by the effects hub's burnout notification: smoke
// pours out while the car slides under braking and steering, and stops when the slide ends.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/ParticleSystem.h"

namespace hl {

class VehicleAVFX;

class TireBurnout : public Component {
 public:
  Ref<VehicleAVFX> vfx;             // found on the car at start when not set
  ParticleSystem* smoke = nullptr;  // this object's own effect
  ParticleSystem::EmissionModule* emission = nullptr;

  void Start() override;
  void OnDestroy() override;

 private:
  void OnToggleBurnout(bool flag);
  Ref<VehicleAVFX> subscribed;
};

}  // namespace hl
