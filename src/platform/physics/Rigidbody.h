#pragma once
// A rigid body: makes its object (and the colliders on it and on its children) move under gravity, forces
// and contacts. Each physics step the body's pose is written back to its Transform; setting the Transform
// by hand teleports the body at the next step.
//
// Drag is applied by the engine, not by the solver: each step v *= 1 / (1 + dt * drag), and likewise for
// angular velocity with angularDrag. A kinematic body does not respond to forces, gravity or contacts; it
// follows its Transform (or MovePosition/MoveRotation) and pushes dynamic bodies out of its way.
//
// Forces added between steps are summed and applied at the next step. A body driven every step (forces or
// velocity set) never falls asleep; an undriven body at rest sleeps after about two seconds.
#include <memory>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace hl {

namespace physics_detail {
struct BodyState;
class WorldImpl;
}  // namespace physics_detail

class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  float maxAngularVelocity = 7.0f;  // rad/s

  float mass() const { return massValue; }
  void SetMass(float kg);  // values below 1e-7 are clamped, with a warning
  bool isKinematic() const { return kinematic; }
  void SetIsKinematic(bool value);
  RigidbodyConstraints constraints() const { return constraintFlags; }
  void SetConstraints(RigidbodyConstraints value);

  Vector3 velocity() const;
  void SetVelocity(const Vector3& v);
  Vector3 angularVelocity() const;  // rad/s, world axes
  void SetAngularVelocity(const Vector3& w);
  // Velocity of a world point carried by the body.
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;

  // The body's pose (its object's pivot). Setting them teleports the body and its Transform at once.
  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  // Moves the body to the pose at the next step: a kinematic body travels there (and pushes what is in
  // the way), a dynamic one is placed there keeping its velocity.
  void MovePosition(const Vector3& p);
  void MoveRotation(const Quaternion& q);

  // In the object's local space; computed from the colliders unless set.
  Vector3 centerOfMass() const;
  void SetCenterOfMass(const Vector3& local);
  void ResetCenterOfMass();
  Vector3 worldCenterOfMass() const;

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& localTorque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);

  void WakeUp();
  void Sleep();
  bool IsSleeping() const;

  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class physics_detail::WorldImpl;
  std::unique_ptr<physics_detail::BodyState> state;
  float massValue = 1.0f;
  bool kinematic = false;
  RigidbodyConstraints constraintFlags = RigidbodyConstraints::None;
};

}  // namespace hl
