/*
 * Forwards the world's public calls to the simulation object it owns, and keeps one file-wide
 * pointer through which other code reaches the running world.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/detail/WorldImpl.h"

namespace hl {

namespace {
PhysicsWorld* gWorld = nullptr;
}

// The world constructed last becomes the current one, replacing an earlier pointer.
PhysicsWorld::PhysicsWorld() : world(std::make_unique<physics_detail::WorldImpl>()) { gWorld = this; }

PhysicsWorld::~PhysicsWorld() {
  // Only the world that is still current clears the pointer, so destroying an older one leaves its
  // successor reachable.
  if (gWorld == this) gWorld = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return gWorld; }

void PhysicsWorld::FixedStep(float dt) { world->Step(dt); }

Vector3 PhysicsWorld::gravity() const { return world->gravity; }
void PhysicsWorld::SetGravity(const Vector3& g) { world->gravity = g; }

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  world->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  return world->LayersIgnore(layerA, layerB);
}

bool PhysicsWorld::queriesHitTriggers() const { return world->queriesHitTriggers; }
void PhysicsWorld::SetQueriesHitTriggers(bool value) { world->queriesHitTriggers = value; }

void PhysicsWorld::SyncTransforms() { world->SyncTransforms(); }
void PhysicsWorld::RestartSimulation() { world->RestartSimulation(); }

}  // namespace hl
