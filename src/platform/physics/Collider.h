#pragma once
// A collision shape on a game object. Without a Rigidbody on the object or above it, the collider is static:
// it never moves by itself, but moving its transform moves it (seen from the next physics step on). With a
// body above it, a solid collider becomes part of that body's shape, and a trigger collider moves with the
// body. The transform's scale applies to the shape.
//
// Disabling the collider (SetEnabled(false), or deactivating its object) takes it out of the world: queries
// stop seeing it and its trigger overlaps end with an exit after the step.
#include <memory>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace hl {

class PhysicsWorld;
class Rigidbody;
namespace physics_detail {
struct ColliderState;
class WorldImpl;
}  // namespace physics_detail

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return trigger; }
  void SetIsTrigger(bool value);
  // Combined with the other side's by averaging.
  float friction() const { return frictionValue; }
  void SetFriction(float value);
  float bounciness() const { return bouncinessValue; }
  void SetBounciness(float value);

  // The body this collider moves with (on its object or an ancestor), or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape as the physics world has it; around the object's position when the
  // collider is not in a world.
  Bounds bounds() const;

  virtual void DescribeShape(ColliderShapeDesc& out) const = 0;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  // Subclasses call this when a shape parameter changes, so that the world rebuilds the shape.
  void ShapeChanged();

 private:
  friend class physics_detail::WorldImpl;
  std::unique_ptr<physics_detail::ColliderState> state;
  bool trigger = false;
  float frictionValue = 0.6f;
  float bouncinessValue = 0.0f;
};

}  // namespace hl
