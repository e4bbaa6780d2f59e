/*
 * Follows which pairs touch from one step to the next and turns the changes into callbacks. Gather
 * filters the manifolds into touches, folds them into one per pair in key order, and walks that
 * list against the previous step's to queue events, which Deliver sends later. Touches hold raw
 * pointers and are used only within Gather; pairs and events hold references that are looked up
 * again at delivery, because callbacks can destroy colliders.
 */
#include "platform/physics/detail/ContactTracker.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/WorldImpl.h"

namespace hl::physics_detail {

namespace {
// Solid bodies count as touching from 1 cm apart, so resting contacts do not flicker; triggers only
// once the shapes overlap.
constexpr float kContactOffset = 0.01f;
constexpr float kTriggerOffset = 0.0f;
// Ends caused by callbacks are delivered in the same pass, this many rounds deep at most.
constexpr int kMaxExitRounds = 8;

// The first id fills the high 32 bits, so ids 2 and 7 give 2 * 2^32 + 7. Callers pass the lower id
// first, which gives a pair the same key whichever way round Bullet reports it.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) { return (static_cast<std::uint64_t>(a) << 32) | b; }

bool Involves(std::uint64_t key, std::uint32_t id) {
  return static_cast<std::uint32_t>(key >> 32) == id || static_cast<std::uint32_t>(key) == id;
}

// The receivers on one side: the collider's object, and its body's object when that is another one.
template <class F>
void ForEachReceiver(Collider& collider, Rigidbody* body, F&& send) {
  GameObject* own = collider.gameObject();
  if (own && !own->IsDestroying()) send(*own);
  if (body) {
    GameObject* bodyObject = body->gameObject();
    if (bodyObject && bodyObject != own && !bodyObject->IsDestroying()) send(*bodyObject);
  }
}
}  // namespace

ContactTracker::ContactTracker() {
  // Clearing and swapping keep this storage for later steps; a busier step still works but has to
  // allocate.
  touches.reserve(256);
  previous.reserve(256);
  current.reserve(256);
  events.reserve(256);
  pendingExits.reserve(64);
  batch.reserve(64);
}

// Sends no exits. Pairs still touching at the next Gather are reported as new enters.
void ContactTracker::Clear() {
  touches.clear();
  previous.clear();
  current.clear();
  events.clear();
  pendingExits.clear();
  batch.clear();
}

void ContactTracker::Gather(btDispatcher& dispatcher) {
  touches.clear();
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    // Bullet keeps a manifold while bounding boxes overlap, so one without points is not a touch.
    if (m->getNumContacts() == 0) continue;
    const auto* r0 = static_cast<const Record*>(m->getBody0()->getUserPointer());
    const auto* r1 = static_cast<const Record*>(m->getBody1()->getUserPointer());
    if (!r0 || !r1) continue;
    AddManifoldTouch(*r0, *r1, m, static_cast<std::uint32_t>(i));
  }
  // Diff needs one entry per key in ascending order, so merging has to come first.
  MergeTouches();
  Diff();
}

void ContactTracker::AddManifoldTouch(const Record& r0, const Record& r1, const void* manifold,
                                      std::uint32_t seq) {
  const auto& m = *static_cast<const btPersistentManifold*>(manifold);
  bool trigger = r0.IsTrigger() || r1.IsTrigger();
  if (!trigger && !r0.IsDynamicBody() && !r1.IsDynamicBody()) return;
  const float limit = trigger ? kTriggerOffset : kContactOffset;
  // Side a must be the record with the lower id. If Bullet gives ids 9 and 4, the sides swap, and
  // the child indices and normals below must swap with them.
  const bool swapped = r0.id > r1.id;
  Touch t;
  t.seq = seq;
  t.trigger = trigger;
  t.ra = swapped ? &r1 : &r0;
  t.rb = swapped ? &r0 : &r1;
  t.key = PairKey(t.ra->id, t.rb->id);
  for (int p = 0; p < m.getNumContacts(); ++p) {
    const btManifoldPoint& cp = m.getContactPoint(p);
    // Distance is negative when shapes overlap. At a gap of 0.008 a solid pair counts but a
    // trigger pair does not.
    if (cp.getDistance() > limit) continue;
    // A record can hold several colliders; the first point accepted decides which one stands for
    // it in the reports.
    if (t.count == 0) {
      t.ca = t.ra->ColliderAt(swapped ? cp.m_index1 : cp.m_index0);
      t.cb = t.rb->ColliderAt(swapped ? cp.m_index0 : cp.m_index1);
    }
    if (t.count < Collision::kMaxContacts) {
      ContactPoint& out = t.points[t.count++];
      out.point = (FromBt(cp.getPositionWorldOnA()) + FromBt(cp.getPositionWorldOnB())) * 0.5f;
      // Bullet's normal points from body 1 towards body 0; ours from b towards a.
      out.normal = FromBt(cp.m_normalWorldOnB) * (swapped ? -1.0f : 1.0f);
      out.separation = cp.getDistance();
    }
  }
  if (t.count == 0 || !t.ca || !t.cb) return;
  touches.push_back(t);
}

void ContactTracker::MergeTouches() {
  // Breaking ties by manifold order gives equal keys a fixed order, which std::sort alone does not
  // promise.
  std::sort(touches.begin(), touches.end(),
            [](const Touch& x, const Touch& y) { return x.key != y.key ? x.key < y.key : x.seq < y.seq; });
  std::size_t out = 0;
  for (std::size_t i = 0; i < touches.size(); ++i) {
    // Manifolds of the same pair fold into the first one until its points are full: keys 5, 5, 8
    // leave two touches, 5 and 8.
    if (out > 0 && touches[out - 1].key == touches[i].key) {
      Touch& into = touches[out - 1];
      for (int p = 0; p < touches[i].count && into.count < Collision::kMaxContacts; ++p)
        into.points[into.count++] = touches[i].points[p];
      continue;
    }
    if (out != i) touches[out] = touches[i];
    ++out;
  }
  touches.resize(out);
}

void ContactTracker::PushEvent(EventKind kind, const Pair& pair, const Touch* touch) {
  events.emplace_back();
  Event& e = events.back();
  e.kind = kind;
  e.pair = pair;
  // Velocities and points are copied now, so callbacks that change a body before delivery do not
  // alter the report. Other kinds keep a count of zero.
  if (touch && (kind == EventKind::CollisionEnter)) {
    e.velocityA = touch->ra->Velocity();
    e.velocityB = touch->rb->Velocity();
    e.count = touch->count;
    for (int i = 0; i < touch->count; ++i) e.points[i] = touch->points[i];
  }
}

void ContactTracker::Diff() {
  current.clear();
  for (const Touch& t : touches) {
    Pair p;
    p.key = t.key;
    p.trigger = t.trigger;
    p.a.collider = t.ca;
    p.a.body = t.ra->rigidbody;
    p.b.collider = t.cb;
    p.b.body = t.rb->rigidbody;
    current.push_back(p);
  }
  std::size_t i = 0, j = 0;
  // Both lists are sorted by key, so one walk finds every change. With previous keys 3, 5 and
  // current keys 5, 8, pair 3 exits, pair 5 stays and pair 8 enters. Staying is reported for
  // triggers only.
  while (i < previous.size() || j < current.size()) {
    if (j == current.size() || (i < previous.size() && previous[i].key < current[j].key)) {
      const Pair& gone = previous[i++];
      PushEvent(gone.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, gone, nullptr);
    } else if (i == previous.size() || current[j].key < previous[i].key) {
      // The touch at the same index belongs to this pair, since current was filled from touches in
      // order.
      PushEvent(current[j].trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, current[j],
                &touches[j]);
      ++j;
    } else {
      if (current[j].trigger) PushEvent(EventKind::TriggerStay, current[j], nullptr);
      ++i;
      ++j;
    }
  }
  std::swap(previous, current);
}

void ContactTracker::RecordRemoved(std::uint32_t recordId) {
  std::size_t out = 0;
  for (std::size_t i = 0; i < previous.size(); ++i) {
    const Pair& p = previous[i];
    if (!Involves(p.key, recordId)) {
      // Kept pairs move down without changing order, so the list stays sorted for the next Diff.
      // Dropping the others here prevents a second exit for them.
      previous[out++] = p;
      continue;
    }
    Event e;
    e.kind = p.trigger ? EventKind::TriggerExit : EventKind::CollisionExit;
    e.pair = p;
    pendingExits.push_back(e);
    // Whatever rested on the object that went away must not stay asleep in mid-air.
    if (Rigidbody* a = p.a.body.Get()) a->WakeUp();
    if (Rigidbody* b = p.b.body.Get()) b->WakeUp();
  }
  previous.resize(out);
}

void ContactTracker::Deliver() {
  // A callback that leads back here returns at once; the outer call picks up the exits it queued.
  if (delivering) return;
  delivering = true;
  // Ends of pairs whose collider left the world since the last step come first.
  batch.clear();
  // Swapping first lets callbacks append to pendingExits while this batch is being walked.
  std::swap(batch, pendingExits);
  for (const Event& e : batch) DeliverOne(e);
  for (std::size_t i = 0; i < events.size(); ++i) DeliverOne(events[i]);
  events.clear();
  // Each round sends the exits queued by the callbacks before it. The limit stops an endless
  // chain; what remains after eight rounds waits for the next call.
  for (int round = 0; round < kMaxExitRounds && !pendingExits.empty(); ++round) {
    batch.clear();
    std::swap(batch, pendingExits);
    for (const Event& e : batch) DeliverOne(e);
  }
  batch.clear();
  delivering = false;
}

void ContactTracker::DeliverOne(const Event& e) {
  if (e.kind == EventKind::CollisionEnter || e.kind == EventKind::CollisionExit)
    DeliverCollision(e);
  else
    DeliverTrigger(e);
}

void ContactTracker::DeliverTrigger(const Event& e) {
  auto send = [&e](GameObject& to, Collider& other) {
    if (e.kind == EventKind::TriggerEnter)
      to.SendTriggerEnter(other);
    else if (e.kind == EventKind::TriggerStay)
      to.SendTriggerStay(other);
    else
      to.SendTriggerExit(other);
  };
  Collider* a = e.pair.a.collider.Get();
  Collider* b = e.pair.b.collider.Get();
  if (!a || !b) return;
  ForEachReceiver(*a, e.pair.a.body.Get(), [&](GameObject& to) { send(to, *b); });
  // Callbacks on the first side may have destroyed either collider, so both are looked up again.
  a = e.pair.a.collider.Get();
  b = e.pair.b.collider.Get();
  if (!a || !b) return;
  ForEachReceiver(*b, e.pair.b.body.Get(), [&](GameObject& to) { send(to, *a); });
}

namespace {
void Describe(Collision& out, Collider& other, Rigidbody* otherBody) {
  out.collider = &other;
  out.rigidbody = otherBody;
  out.gameObject = otherBody ? otherBody->gameObject() : other.gameObject();
  out.transform = &out.gameObject->transform();
}
}  // namespace

void ContactTracker::DeliverCollision(const Event& e) {
  const bool enter = e.kind == EventKind::CollisionEnter;
  Collider* a = e.pair.a.collider.Get();
  Collider* b = e.pair.b.collider.Get();
  if (!a || !b) return;
  Collision c;
  Describe(c, *b, e.pair.b.body.Get());
  // This is the other side's velocity as seen from the receiver. With a at (1, 0, 0) and b at (-2,
  // 0, 0), a is told (-3, 0, 0) and b the opposite. Exits carry zero.
  c.relativeVelocity = enter ? e.velocityB - e.velocityA : Vector3(0.0f);
  c.contactCount = e.count;
  for (int i = 0; i < e.count; ++i) {
    c.contacts[i] = e.points[i];
    c.contacts[i].thisCollider = a;
    c.contacts[i].otherCollider = b;
  }
  ForEachReceiver(*a, e.pair.a.body.Get(), [&](GameObject& to) {
    if (enter)
      to.SendCollisionEnter(c);
    else
      to.SendCollisionExit(c);
  });
  a = e.pair.a.collider.Get();
  b = e.pair.b.collider.Get();
  if (!a || !b) return;
  Describe(c, *a, e.pair.a.body.Get());
  c.relativeVelocity = -c.relativeVelocity;
  for (int i = 0; i < e.count; ++i) {
    // Stored normals point from b towards a, so side b gets them reversed and each receiver sees
    // normals pointing towards itself.
    c.contacts[i].normal = -e.points[i].normal;
    c.contacts[i].thisCollider = b;
    c.contacts[i].otherCollider = a;
  }
  ForEachReceiver(*b, e.pair.b.body.Get(), [&](GameObject& to) {
    if (enter)
      to.SendCollisionEnter(c);
    else
      to.SendCollisionExit(c);
  });
}

}  // namespace hl::physics_detail
