#pragma once
// The physics world: an engine system that steps the simulation once per fixed step, after every
// component's FixedUpdate.
//
// A step: push the poses of static colliders, kinematic bodies and teleported bodies; apply gravity,
// forces and drag; step the simulation exactly once by the fixed step; write the dynamic bodies' poses
// back to their Transforms; then report trigger enter/stay/exit and contact enter/exit, all after the
// simulation step and never during it.
//
// Triggers are reported when at least one side is a trigger and at least one side has a rigid body;
// contacts when neither is a trigger and at least one side is a dynamic body. Each callback goes to the
// collider's object and, when the collider sits on a child, to its body's object too.
//
// Same inputs, same results: nothing here reads the clock or draws random numbers.
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/MathUtil.h"

namespace hl {

namespace physics_detail {
class WorldImpl;
}

class PhysicsWorld final : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of the running engine, or null.
  static PhysicsWorld* Current();

  void FixedStep(float dt) override;

  Vector3 gravity() const;
  void SetGravity(const Vector3& g);

  // Layer collision matrix: pairs of ignored layers neither touch nor trigger each other.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  // Whether queries with QueryTriggerInteraction::UseGlobal see triggers (true by default).
  bool queriesHitTriggers() const;
  void SetQueriesHitTriggers(bool value);

  // Pushes every static collider and kinematic body to its Transform now rather than at the next step, so
  // that queries see objects moved since the last step.
  void SyncTransforms();
  // The simulation remembers more than where things are: the pairs it has seen, pooled contacts, the
  // order it solves them in and how long each body has rested. Two runs that reach the same poses by
  // different ways still differ there, and contacts then resolve a little differently. This forgets all of
  // it, keeping every object, pose, velocity and the touches already reported: from here a run depends
  // only on where things are and how they move.
  void RestartSimulation();

  physics_detail::WorldImpl& impl() { return *world; }
  const physics_detail::WorldImpl& impl() const { return *world; }

 private:
  std::unique_ptr<physics_detail::WorldImpl> world;
};

}  // namespace hl
