/*
 * Holds a body's settings and pending input, and passes them on when the body has a simulation
 * record. Forces, torques and move targets are only stored in the shared state, to be used by a
 * step, while velocity and sleep calls act on the Bullet body at once. The setters for mass,
 * centre of mass, constraints and kinematic mode save the value before asking the world to rebuild
 * from it, so they also work before the body is enabled.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/WorldImpl.h"

namespace hl {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {
physics_detail::WorldImpl* World() {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? &w->impl() : nullptr;
}
constexpr float kMinMass = 1e-7f;
}  // namespace

Rigidbody::Rigidbody() : state(std::make_unique<physics_detail::BodyState>()) {}

Rigidbody::~Rigidbody() {
  // The world may be destroyed before the body, so removal needs both the flag and a current
  // world.
  if (state->registered)
    if (auto* w = World()) w->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
  auto* w = World();
  if (!w) {
    Debug::LogWarning("Rigidbody on '", gameObject()->name,
                      "': no PhysicsWorld in the engine; it will not move");
    return;
  }
  w->AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (auto* w = World()) w->RemoveBody(*this);
}

void Rigidbody::SetMass(float kg) {
  // The negated comparison also catches NaN, which fails every ordering test: 0, -2 and NaN all
  // end up as 1e-7.
  if (!(kg >= kMinMass)) {
    Debug::LogWarning("Rigidbody on '", gameObject() ? gameObject()->name : std::string("?"), "': mass ", kg,
                      " is too small; using ", kMinMass);
    kg = kMinMass;
  }
  massValue = kg;
  if (auto* w = World(); w && state->record) w->RebuildCompound(*this);
}

void Rigidbody::SetIsKinematic(bool value) {
  if (kinematic == value) return;
  kinematic = value;
  if (auto* w = World(); w && state->record) w->ApplyBodyMode(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
  constraintFlags = value;
  if (auto* w = World(); w && state->record) w->ApplyBodyMode(*this);
}

Vector3 Rigidbody::velocity() const {
  // The Bullet body is read when there is one; otherwise the stored value lets a velocity set
  // early be read back.
  return state->record ? FromBt(state->record->object->getLinearVelocity()) : state->velocity;
}

void Rigidbody::SetVelocity(const Vector3& v) {
  state->velocity = v;
  if (!state->record) return;
  btRigidBody& o = *state->record->object;
  // Bullet does not move a sleeping body, so it must be woken for the new velocity to take effect.
  o.activate(true);
  // The factor masks out locked axes: with a factor of (1, 0, 1), a velocity of (3, 4, 5) becomes
  // (3, 0, 5).
  o.setLinearVelocity(ToBt(v) * o.getLinearFactor());
  state->driven = true;
}

Vector3 Rigidbody::angularVelocity() const {
  return state->record ? FromBt(state->record->object->getAngularVelocity()) : state->angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  state->angularVelocity = w;
  if (!state->record) return;
  btRigidBody& o = *state->record->object;
  o.activate(true);
  o.setAngularVelocity(ToBt(w) * o.getAngularFactor());
  state->driven = true;
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  // Adds the spin's share, the cross product of angular velocity and lever arm: a spin of (0, 0,
  // 2) seen 1 m along +x from the centre of mass adds (0, 2, 0).
  return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::position() const { return physics_detail::WorldImpl::BodyObjectPose(*this).position; }

Quaternion Rigidbody::rotation() const { return physics_detail::WorldImpl::BodyObjectPose(*this).rotation; }

void Rigidbody::SetPosition(const Vector3& p) {
  if (auto* w = World())
    w->PlaceBody(*this, p, rotation(), false);
  else
    transform().SetPosition(p);
}

void Rigidbody::SetRotation(const Quaternion& q) {
  if (auto* w = World())
    w->PlaceBody(*this, position(), q, false);
  else
    transform().SetRotation(q);
}

void Rigidbody::MovePosition(const Vector3& p) {
  // Only the last target set before a step counts, unlike forces, which add up.
  state->hasMovePosition = true;
  state->movePosition = p;
  state->driven = true;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  state->hasMoveRotation = true;
  state->moveRotation = glm::normalize(q);
  state->driven = true;
}

Vector3 Rigidbody::centerOfMass() const {
  return state->centerOfMassSet ? state->userCenterOfMass : state->centerOfMass;
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
  state->centerOfMassSet = true;
  state->userCenterOfMass = local;
  if (auto* w = World(); w && state->record) w->RebuildCompound(*this);
}

void Rigidbody::ResetCenterOfMass() {
  state->centerOfMassSet = false;
  if (auto* w = World(); w && state->record) w->RebuildCompound(*this);
}

Vector3 Rigidbody::worldCenterOfMass() const {
  if (state->record) return FromBt(state->record->object->getCenterOfMassPosition());
  return transform().TransformPoint(centerOfMass());
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  // Each mode has its own sum, so different units are never mixed; two Force calls of (0, 5, 0)
  // leave (0, 10, 0) pending.
  physics_detail::BodyState& s = *state;
  switch (mode) {
    case ForceMode::Force:
      s.force += force;
      break;
    case ForceMode::Acceleration:
      s.acceleration += force;
      break;
    case ForceMode::Impulse:
      s.impulse += force;
      break;
    case ForceMode::VelocityChange:
      s.velocityChange += force;
      break;
  }
  s.driven = true;
}

void Rigidbody::AddRelativeForce(const Vector3& localForce, ForceMode mode) {
  // The turn to world axes uses the rotation at the time of the call; turning the body later does
  // not redirect the stored force.
  AddForce(rotation() * localForce, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  physics_detail::BodyState& s = *state;
  switch (mode) {
    case ForceMode::Force:
      s.torque += torque;
      break;
    case ForceMode::Acceleration:
      s.angularAcceleration += torque;
      break;
    case ForceMode::Impulse:
      s.angularImpulse += torque;
      break;
    case ForceMode::VelocityChange:
      s.angularVelocityChange += torque;
      break;
  }
  s.driven = true;
}

void Rigidbody::AddRelativeTorque(const Vector3& localTorque, ForceMode mode) {
  AddTorque(rotation() * localTorque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
  AddForce(force, mode);
  // A force off the centre of mass also turns the body: (0, 10, 0) applied 2 m along +x gives a
  // torque of (0, 0, 20).
  AddTorque(glm::cross(worldPoint - worldCenterOfMass(), force), mode);
}

void Rigidbody::WakeUp() {
  if (state->record && !kinematic) state->record->object->activate(true);
}

void Rigidbody::Sleep() {
  if (!state->record || kinematic) return;
  btRigidBody& o = *state->record->object;
  // Speeds are cleared first so that a body woken later starts from rest.
  o.setLinearVelocity(btVector3(0, 0, 0));
  o.setAngularVelocity(btVector3(0, 0, 0));
  o.setActivationState(ISLAND_SLEEPING);
  state->driven = false;
}

bool Rigidbody::IsSleeping() const {
  return state->record && !kinematic && state->record->object->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace hl
