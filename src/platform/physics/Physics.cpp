/*
 * A static front for the current PhysicsWorld: each call looks the world up, then forwards to it
 * or to its implementation. When there is no world, queries return a neutral result and setters do
 * nothing, so callers need no check of their own. The missing world is logged as an error once,
 * not on every call.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Debug.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/WorldImpl.h"

namespace hl {

namespace {
PhysicsWorld* World(const char* what) {
  PhysicsWorld* w = PhysicsWorld::Current();
  // Shared by all callers, so only the first function called without a world is named in the log,
  // and later calls stay silent even if a world came and went in between.
  static bool reported = false;
  if (!w && !reported) {
    reported = true;
    Debug::LogError("Physics::", what,
                    ": no PhysicsWorld in the engine (add one with AddSystem<PhysicsWorld>())");
  }
  return w;
}
}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      RaycastHit* hit, QueryTriggerInteraction triggers) {
  PhysicsWorld* w = World("Raycast");
  if (!w) return false;
  return w->impl().Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  // Passes the hit by address to the main overload, which also accepts null when the caller needs
  // only a yes or no.
  return Raycast(origin, direction, maxDistance, layerMask, &hit, triggers);
}

int Physics::OverlapSphere(const Vector3& center, float radius, int layerMask, std::vector<Collider*>& out,
                           QueryTriggerInteraction triggers) {
  // Cleared before the world lookup, so that a call without a world leaves no colliders from an
  // earlier query.
  out.clear();
  PhysicsWorld* w = World("OverlapSphere");
  if (!w) return 0;
  return w->impl().OverlapSphere(center, radius, layerMask, out, triggers);
}

Vector3 Physics::gravity() {
  PhysicsWorld* w = World("gravity");
  // Falls back to ordinary Earth gravity along negative Y.
  return w ? w->gravity() : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const Vector3& g) {
  if (PhysicsWorld* w = World("SetGravity")) w->SetGravity(g);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (PhysicsWorld* w = World("IgnoreLayerCollision")) w->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  PhysicsWorld* w = World("GetIgnoreLayerCollision");
  // Without a world no layer pair counts as ignored.
  return w && w->GetIgnoreLayerCollision(layerA, layerB);
}

bool Physics::queriesHitTriggers() {
  // Looks the world up directly, so reading this setting without a world logs nothing and gives
  // the default of true.
  PhysicsWorld* w = PhysicsWorld::Current();
  return !w || w->queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool value) {
  if (PhysicsWorld* w = World("SetQueriesHitTriggers")) w->SetQueriesHitTriggers(value);
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* w = World("SyncTransforms")) w->SyncTransforms();
}

void Physics::RestartSimulation() {
  if (PhysicsWorld* w = World("RestartSimulation")) w->RestartSimulation();
}

}  // namespace hl
