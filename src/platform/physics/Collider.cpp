/*
 * Connects a collider component to the current physics world: enabling adds it, disabling or
 * destroying removes it, and property changes are passed on. Each call looks the world up again,
 * and without one the setters still store their values.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/WorldImpl.h"

namespace hl {

namespace {
physics_detail::WorldImpl* World() {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? &w->impl() : nullptr;
}
}  // namespace

Collider::Collider() : state(std::make_unique<physics_detail::ColliderState>()) {}

Collider::~Collider() {
  // The flag limits removal to colliders still registered, such as one destroyed without being
  // disabled first.
  if (state->registered)
    if (auto* w = World()) w->RemoveCollider(*this);
}

void Collider::OnEnable() {
  auto* w = World();
  if (!w) {
    Debug::LogWarning("Collider on '", gameObject()->name,
                      "': no PhysicsWorld in the engine; it will not collide");
    return;
  }
  w->AddCollider(*this);
}

void Collider::OnDisable() {
  if (auto* w = World()) w->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool value) {
  // An unchanged value returns early and avoids replacing the collider in the world.
  if (trigger == value) return;
  trigger = value;
  if (auto* w = World()) w->ReplaceCollider(*this);
}

void Collider::SetFriction(float value) {
  frictionValue = value < 0.0f ? 0.0f : value;
  if (auto* w = World()) w->ApplyMaterial(*this);
}

void Collider::SetBounciness(float value) {
  // Kept within 0 to 1, so 1.5 becomes 1; friction has only the lower limit.
  bouncinessValue = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
  if (auto* w = World()) w->ApplyMaterial(*this);
}

void Collider::ShapeChanged() {
  if (auto* w = World()) w->ReplaceCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return state->attached; }

Bounds Collider::bounds() const {
  if (auto* w = World()) return w->ColliderBounds(*this);
  // Without a world there is no shape to measure, so only the centre is filled in.
  Bounds b;
  b.center = transform().position();
  return b;
}

}  // namespace hl
