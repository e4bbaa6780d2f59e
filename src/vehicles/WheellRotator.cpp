/*
 * Start gathers what the physics step relies on. The controller gates everything, since
 * FixedUpdate does nothing without it, and its speed, ground mask and air state drive the spin and
 * the marks. lastSkidmark carries a strip from one step to the next: LaySkidMark passes it in and
 * stores what comes back, and a step that gets past the controller check without laying a mark
 * resets it to -1.
 */
#include "vehicles/WheellRotator.h"

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkidMarks.h"
#include "progress/GlobalManager.h"
#include "race/GameManager.h"
#include "vehicles/CarController_QV.h"
#include "vehicles/PlayerInput.h"

namespace hl {

void WheellRotator::Start() {
  GameObject* self = gameObject();
  if (!VehicleController) VehicleController = self->GetComponentInParent<CarController_QV>();
  if (!input) input = self->GetComponentInParent<PlayerInput>();
  if (!rigidBody) rigidBody = self->GetComponentInParent<Rigidbody>();
  if (!skidmarks && GameManager::Instance) skidmarks = GameManager::Instance->SkidmarksManager;
  // Like the car, a car without a profile runs at full quality.
  const GlobalManager* profile = VehicleController ? VehicleController->globalManager : nullptr;
  AllowSkidMarks = !profile || profile->Quality > QualitySetting::Low;
  if (VehicleController) VehicleController->isWheeelRotating = true;
}

void WheellRotator::FixedUpdate() {
  if (!VehicleController) return;
  if (VehicleController->isWheeelRotating) Spin();
  if (input && input->isDriftEnabled && AllowSkidMarks && input->IsSteering)
    LaySkidMark();
  else
    lastSkidmark = -1;
}

void WheellRotator::Spin() {
  Transform* target = wheel ? wheel : transform().GetChild(0);
  // The angle is the car's speed as it stands, with no step length in it, so a different physics
  // rate changes how fast the wheel turns.
  if (target) target->Rotate(target->right(), VehicleController->speed, Space::World);
}

// Marks lie a little ahead of the wheel, where it will be when the frame is drawn.
void WheellRotator::LaySkidMark() {
  // A mask of 0 names no layer, so the ray tests all of them instead.
  const int ground =
      VehicleController->whatIsGround != 0 ? VehicleController->whatIsGround : Physics::kAllLayers;
  RaycastHit below;
  const bool onGround = Physics::Raycast(transform().position(), Vec3::down, below, kGroundRayLength, ground,
                                         QueryTriggerInteraction::Ignore);
  if (!onGround || VehicleController->InAir || !skidmarks || !rigidBody) {
    lastSkidmark = -1;
    return;
  }
  hit = below;
  const Vector3 velocity = rigidBody->velocity();
  if (glm::length(velocity) > kMinMarkSpeed) {
    // Two physics steps of travel: at 50 m/s with a 0.02 s step the mark lands 2 m ahead of the
    // hit point.
    const Vector3 at = hit.point + velocity * 2.0f * Time::fixedDeltaTime();
    lastSkidmark = skidmarks->AddSkidMark(at, hit.normal, SkidmarkIntensity, lastSkidmark);
  } else {
    lastSkidmark = -1;
  }
}

}  // namespace hl
