// Ray casts, overlap tests and bounds. Layer and trigger filtering happens in our own callbacks, per
// collider, so that a body made of several colliders on different layers is filtered correctly.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/WorldImpl.h"

namespace hl::physics_detail {

namespace {
// Rays longer than this are cut short, so that the ends stay where float precision is good.
constexpr float kMaxRayLength = 100000.0f;

const Record* RecordOf(const btCollisionObject* o) { return static_cast<const Record*>(o->getUserPointer()); }

// Tests a single collider or a whole record. Objects are first screened by record, then each hit
// is tested again by collider, since a body can pass on account of one member while the ray meets
// another.
struct QueryFilter {
  int layerMask;
  bool hitTriggers;
  bool Accepts(const Collider* c) const {
    if (!c) return false;
    if (c->isTrigger() && !hitTriggers) return false;
    int layer = c->gameObject()->layer;
    // The range test comes first because shifting by 32 or more is undefined. The unsigned cast
    // keeps layer 31 usable in a negative mask. A mask of 5 accepts layers 0 and 2.
    return layer >= 0 && layer < 32 && ((static_cast<std::uint32_t>(layerMask) >> layer) & 1u);
  }
  // Whole objects are let through when a compound may hold an acceptable member.
  bool AcceptsRecord(const Record* r) const {
    if (!r) return false;
    if (r->kind != RecordKind::Body) return Accepts(r->collider);
    for (const Collider* c : r->body->members)
      if (Accepts(c)) return true;
    return false;
  }
};

// Keeps the nearest accepted hit. Bullet takes the returned fraction as the new limit of the
// search, so a rejected hit returns the current one and leaves farther objects in reach.
struct RayCallback : btCollisionWorld::RayResultCallback {
  QueryFilter filter;
  Collider* collider = nullptr;
  const Record* record = nullptr;
  btVector3 normal{0, 0, 0};

  explicit RayCallback(QueryFilter f) : filter(f) {
    // Triangles met from behind are skipped, so a ray can leave a mesh through its back faces
    // without a hit.
    m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.AcceptsRecord(RecordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool normalInWorldSpace) override {
    const Record* r = RecordOf(hit.m_collisionObject);
    // For a compound, Bullet puts the child index in the triangle field. A body using its member's
    // shape directly has no such info and takes 0, its one member.
    int child =
        (r->kind == RecordKind::Body && hit.m_localShapeInfo) ? hit.m_localShapeInfo->m_triangleIndex : 0;
    Collider* c = r->ColliderAt(child);
    if (!filter.Accepts(c)) return m_closestHitFraction;
    // A ray that starts inside a solid convex shape does not report that shape.
    if (hit.m_hitFraction <= 0.0f && !r->isMesh) return m_closestHitFraction;
    m_closestHitFraction = hit.m_hitFraction;
    m_collisionObject = hit.m_collisionObject;
    normal = normalInWorldSpace
                 ? hit.m_hitNormalLocal
                 : hit.m_collisionObject->getWorldTransform().getBasis() * hit.m_hitNormalLocal;
    collider = c;
    record = r;
    return hit.m_hitFraction;
  }
};

// Collects each accepted collider once, however many contact points it has with the probe.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  QueryFilter filter;
  const btCollisionObject* probe = nullptr;
  std::vector<Collider*>* out = nullptr;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.AcceptsRecord(RecordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet also reports points that are near but still apart, with a positive distance. Exact
    // touching, at 0, counts as an overlap.
    if (cp.getDistance() > 0.0f) return 0;
    // Bullet may pass the two objects in either order, so the probe's place decides which object
    // and which child index belong to the other side.
    bool probeIsFirst = w0->getCollisionObject() == probe;
    const btCollisionObject* other = probeIsFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    const Record* r = RecordOf(other);
    if (!r) return 0;
    Collider* c = r->ColliderAt(probeIsFirst ? index1 : index0);
    if (!filter.Accepts(c)) return 0;
    if (std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
    return 0;
  }
};
}  // namespace

bool WorldImpl::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                        RaycastHit* hit, QueryTriggerInteraction triggers) const {
  float length = glm::length(direction);
  // Written as negated comparisons so that NaN fails as well. A miss or a bad argument leaves
  // `hit` untouched.
  if (!(length > 1e-12f) || !(maxDistance > 0.0f)) return false;
  Vector3 dir = direction / length;
  // An infinite distance becomes 100000 here, which keeps the ray's end point finite.
  float distance = std::min(maxDistance, kMaxRayLength);
  bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                     (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * distance);
  RayCallback cb(QueryFilter{layerMask, hitTriggers});
  dynamics->rayTest(from, to, cb);
  if (!cb.collider) return false;
  if (hit) {
    // The fraction refers to the shortened ray, so it is multiplied by `distance` and not by
    // maxDistance: 0.2 of a 50 unit ray is a hit at 10.
    float f = cb.m_closestHitFraction;
    hit->distance = f * distance;
    hit->point = origin + dir * hit->distance;
    hit->normal = Vec3::Normalized(FromBt(cb.normal));
    hit->collider = cb.collider;
    // Set for followers too, so a trigger under a body reports that body and its Transform rather
    // than its own.
    hit->rigidbody = cb.record->rigidbody;
    hit->transform = hit->rigidbody ? &hit->rigidbody->transform() : &cb.collider->transform();
  }
  return true;
}

// Tests a temporary sphere that is not added to the world. `out` is emptied even when the radius
// is negative or NaN, and a zero radius is raised to 0.0001 so that the sphere keeps some size.
int WorldImpl::OverlapSphere(const Vector3& center, float radius, int layerMask, std::vector<Collider*>& out,
                             QueryTriggerInteraction triggers) const {
  out.clear();
  if (!(radius >= 0.0f)) return 0;
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  OverlapCallback cb;
  cb.filter =
      QueryFilter{layerMask, triggers == QueryTriggerInteraction::Collide ||
                                 (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers)};
  cb.probe = &probe;
  cb.out = &out;
  dynamics->contactTest(&probe, cb);
  return static_cast<int>(out.size());
}

// Measures the built shape at its pose in Bullet, so a Transform change counts only once it has
// been pushed there. A collider without a record or a shape gives its Transform's position and the
// default extents.
Bounds WorldImpl::ColliderBounds(const Collider& c) const {
  const ColliderState& s = *c.state;
  Bounds b;
  if (!s.home || !s.built.shape) {
    b.center = c.transform().position();
    return b;
  }
  btTransform t;
  if (s.member) {
    const btRigidBody& o = *s.home->object;
    const btCompoundShape& cs = *s.attached->state->compound;
    const auto& members = s.attached->state->members;
    auto it = std::find(members.begin(), members.end(), &c);
    int index = static_cast<int>(it - members.begin());
    // The compound is empty in this mode, so there is no child transform to read; the shape sits
    // right at the body's own transform.
    if (s.attached->state->direct) {
      t = o.getWorldTransform();
    } else if (index >= cs.getNumChildShapes()) {
      b.center = c.transform().position();
      return b;
    } else {
      t = o.getWorldTransform() * cs.getChildTransform(index);
    }
  } else {
    t = s.home->object->getWorldTransform();
  }
  btVector3 lo, hi;
  // Gives opposite corners of the world box, halved below into centre and half size: x from 2 to 6
  // becomes centre 4 and extent 2.
  s.built.shape->getAabb(t, lo, hi);
  b.center = FromBt((lo + hi) * 0.5f);
  b.extents = FromBt((hi - lo) * 0.5f);
  return b;
}

}  // namespace hl::physics_detail
