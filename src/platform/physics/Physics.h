#pragma once
// Queries against the running physics world. Layer masks have one bit per layer (LayerMask::GetMask);
// by default every layer is tested and triggers are hit. Queries see the world as of the last physics
// step, plus colliders added or removed since (PhysicsWorld::SyncTransforms pushes moved transforms).
#include <limits>
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsTypes.h"

namespace hl {

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr int kAllLayers = LayerMask::kAllLayers;

  // The nearest hit along the ray, if any, within maxDistance. A ray that starts inside a convex collider
  // does not hit that collider; mesh faces are hit from their front only.
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                      int layerMask = kAllLayers, RaycastHit* hit = nullptr,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity, int layerMask = kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Fills `out` (cleared first) with the colliders touching or inside the sphere; returns their count.
  static int OverlapSphere(const Vector3& center, float radius, int layerMask, std::vector<Collider*>& out,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out) {
    return OverlapSphere(center, radius, kAllLayers, out);
  }

  static Vector3 gravity();
  static void SetGravity(const Vector3& g);
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool value);
  static void SyncTransforms();
  // Starts the simulation's caches over (pairs, contact pools, the solver's order, sleeping) with every
  // object where it is; see PhysicsWorld::RestartSimulation.
  static void RestartSimulation();
};

}  // namespace hl
