/*
 * Keeps a Bullet world in step with the registered colliders and bodies, giving each Bullet object
 * a record that its user pointer leads back to. A collider enters through Place, which either adds
 * it to the compound of the nearest registered body above it or gives it an object of its own.
 * RebuildCompound then derives the body's centre of mass, inertia and shape from its members and
 * hands the result to ApplyBodyMode. Bullet and the component states hold raw pointers to records
 * and shapes, so an object leaves the world before its record is freed.
 */
#include "platform/physics/detail/WorldImpl.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace hl::physics_detail {

namespace {
// A body slower than these for two seconds goes to sleep (about the resting threshold players expect).
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

const Record* RecordOf(const void* clientObject) {
  return static_cast<const Record*>(static_cast<const btCollisionObject*>(clientObject)->getUserPointer());
}

// The offset is rotated but not scaled, since BuildShape has already applied the scale to it.
// Passing a scaled offset through a scaled matrix would count the scale twice.
btTransform ShapeTransform(const Pose& pose, const Vector3& offset) {
  return ToBt(pose.position + pose.rotation * offset, pose.rotation);
}
}  // namespace

bool Record::IsTrigger() const { return kind != RecordKind::Body && collider->isTrigger(); }

bool Record::IsDynamicBody() const { return kind == RecordKind::Body && !rigidbody->isKinematic(); }

int Record::Layer() const {
  const Component* c = kind == RecordKind::Body ? static_cast<const Component*>(rigidbody) : collider;
  return c->gameObject()->layer;
}

// A dynamic body reports the snapshot in stepVelocity, because the solver has already changed
// Bullet's own value by the time a contact is reported. A kinematic body is read from Bullet
// directly. A follower goes through its body's record, so a trigger under a body reports that
// body's velocity.
Vector3 Record::Velocity() const {
  if (!rigidbody || !body || !body->record) return Vector3(0.0f);
  if (rigidbody->isKinematic()) return FromBt(body->record->object->getLinearVelocity());
  return body->stepVelocity;
}

// Works because RebuildCompound adds child shapes in the order of the members list, so child i is
// members[i]. With three members, index 2 gives the third, while 3 or -1 falls back to the first.
// The fallback also serves a body that uses its single member's shape directly, where there is no
// child index to go by.
Collider* Record::ColliderAt(int childIndex) const {
  if (kind != RecordKind::Body) return collider;
  const auto& members = body->members;
  if (members.empty()) return nullptr;
  if (childIndex < 0 || childIndex >= static_cast<int>(members.size())) return members.front();
  return members[static_cast<std::size_t>(childIndex)];
}

// Decides which pairs of objects the simulation looks at: never two static ones, never two parts of one
// body, never layers the matrix keeps apart. Layer filtering lives here rather than in Bullet's group and
// mask bits, which filter both ways and are easy to get wrong.
struct WorldImpl::PairFilter : btOverlapFilterCallback {
  const WorldImpl* world = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const Record* r0 = RecordOf(p0->m_clientObject);
    const Record* r1 = RecordOf(p1->m_clientObject);
    if (!r0 || !r1) return false;
    // Both pointers are null only for two static objects. Testing this first means that the
    // equality below can match only on a real shared body, such as a body and its own follower.
    if (!r0->rigidbody && !r1->rigidbody) return false;
    if (r0->rigidbody == r1->rigidbody) return false;
    return !world->LayersIgnore(r0->Layer(), r1->Layer());
  }
};

WorldImpl::WorldImpl() {
  config = std::make_unique<btDefaultCollisionConfiguration>();
  filter = std::make_unique<PairFilter>();
  filter->world = this;
  BuildSimulation();
  InstallContactHooks();
  records.reserve(256);
}

// Also used to restart the simulation, so the old parts are dropped first. The world goes before
// the solver, broadphase and dispatcher because it holds plain pointers to them. Objects must
// already be out of the old world, or they would keep broadphase handles into freed memory. The
// configuration and the filter outlive each rebuild.
void WorldImpl::BuildSimulation() {
  dynamics.reset();
  solver.reset();
  broadphase.reset();
  dispatcher.reset();
  dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                       config.get());
  dynamics->setGravity(btVector3(0, 0, 0));  // gravity is applied per body, with the forces
  dynamics->setForceUpdateAllAabbs(false);   // static objects are updated when they move
  dynamics->getPairCache()->setOverlapFilterCallback(filter.get());
}

WorldImpl::~WorldImpl() {
  // The components can outlive this world, so their states are cut loose first and keep no pointer
  // to a record that is about to be freed.
  for (Collider* c : colliders) {
    c->state->registered = false;
    c->state->home = nullptr;
    c->state->attached = nullptr;
    c->state->member = false;
  }
  for (Rigidbody* rb : bodies) {
    rb->state->registered = false;
    rb->state->record = nullptr;
    rb->state->members.clear();
  }
  for (auto& r : records) dynamics->removeRigidBody(r->object.get());
  records.clear();
  // Compounds are freed only after the records, because each body's Bullet object may still point
  // at its compound as its collision shape.
  for (Rigidbody* rb : bodies) rb->state->compound.reset();
  tracker.Clear();
}

void WorldImpl::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Debug::LogError("IgnoreLayerCollision: layers ", a, " and ", b, " must be in 0..31");
    return;
  }
  // Both rows are written so that the matrix stays symmetric and LayersIgnore can read just one.
  // Ignoring 3 and 5 sets bit 5 (32) in row 3 and bit 3 (8) in row 5.
  std::uint32_t ba = 1u << a, bb = 1u << b;
  if (ignore) {
    ignoreMatrix[a] |= bb;
    ignoreMatrix[b] |= ba;
  } else {
    ignoreMatrix[a] &= ~bb;
    ignoreMatrix[b] &= ~ba;
  }
  // Pairs are filtered when they form; re-adding every object lets existing pairs see the new matrix.
  for (auto& r : records) {
    dynamics->removeRigidBody(r->object.get());
    dynamics->addRigidBody(r->object.get());
    if (r->kind == RecordKind::Body && r->rigidbody->isKinematic())
      r->object->forceActivationState(DISABLE_DEACTIVATION);
  }
}

// A layer outside 0..31 has no row or bit, so it counts as not ignored and its pairs go on to
// collide.
bool WorldImpl::LayersIgnore(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (ignoreMatrix[a] >> b) & 1u;
}

// Records are held by pointer, so their addresses stay put when the vector grows; user pointers
// and `home` rely on that. The caller must fill in `object` before anything walks the list, as
// those loops use it without a check.
Record* WorldImpl::NewRecord(RecordKind kind) {
  auto r = std::make_unique<Record>();
  r->id = nextId++;
  r->kind = kind;
  records.push_back(std::move(r));
  return records.back().get();
}

// The tracker is told while the id can still be read, and the object leaves the world before the
// last erase frees both. Callers must clear their own pointers to the record afterwards.
void WorldImpl::DestroyRecord(Record* record) {
  tracker.RecordRemoved(record->id);
  dynamics->removeRigidBody(record->object.get());
  std::erase(statics, record);
  std::erase(followers, record);
  std::erase_if(records, [record](const std::unique_ptr<Record>& r) { return r.get() == record; });
}

// Drops the cached pairs of an object along with their collision algorithms, which were chosen for
// the shape it had when the pair formed. An object outside the world has no proxy and is left
// alone.
void WorldImpl::ResetPairs(btCollisionObject& object) {
  if (btBroadphaseProxy* proxy = object.getBroadphaseHandle())
    dynamics->getPairCache()->cleanProxyFromPairs(proxy, dispatcher.get());
}

// --- colliders ---

void WorldImpl::AddCollider(Collider& c) {
  ColliderState& s = *c.state;
  if (s.registered) return;
  s.registered = true;
  colliders.push_back(&c);
  Place(c);
}

void WorldImpl::RemoveCollider(Collider& c) {
  ColliderState& s = *c.state;
  if (!s.registered) return;
  Unplace(c);
  std::erase(colliders, &c);
  s.registered = false;
}

void WorldImpl::ReplaceCollider(Collider& c) {
  ColliderState& s = *c.state;
  if (!s.registered) return;
  Unplace(c);
  // The old shape can be freed only now, after Unplace has taken it out of Bullet. Clearing it
  // makes EnsureShape build a new one even if the scale is unchanged.
  s.built = BuiltShape{};
  s.builtScale = Vector3(-1.0f);
  Place(c);
}

void WorldImpl::ApplyMaterial(Collider& c) {
  ColliderState& s = *c.state;
  if (!s.home) return;
  if (s.member) {
    // A body is one Bullet object with one friction and one bounciness, taken from its first
    // member, so a member's change goes through a rebuild of the body.
    RebuildCompound(*s.attached);
    return;
  }
  s.home->object->setFriction(c.friction());
  s.home->object->setRestitution(c.bounciness());
}

// The search starts at the collider's own object and skips unregistered bodies. RemoveBody depends
// on this: it clears the flag first, so its colliders then find a body further up, or none.
Rigidbody* WorldImpl::NearestBody(const Collider& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parent()) {
    for (const auto& comp : t->gameObject()->Components()) {
      auto* rb = dynamic_cast<Rigidbody*>(comp.get());
      if (rb && rb->state->registered) return rb;
    }
  }
  return nullptr;
}

// May free the shape held so far, so callers must install the new one in the Bullet object before
// the world uses that object again.
void WorldImpl::EnsureShape(Collider& c, const Vector3& scale) {
  ColliderState& s = *c.state;
  if (s.built.shape && SameScale(s.builtScale, scale)) return;
  s.built = BuildShape(c, scale);
  s.builtScale = scale;
}

// A solid collider that is not a mesh joins the body's compound. A trigger or mesh under a body
// becomes a follower, and a collider with no body above it becomes static. The collider must be
// unplaced beforehand, or it would be listed as a member twice or lose track of its record.
void WorldImpl::Place(Collider& c) {
  ColliderState& s = *c.state;
  Rigidbody* rb = NearestBody(c);
  s.attached = rb;
  ColliderShapeDesc d;
  c.DescribeShape(d);
  bool mesh = d.kind == ColliderShapeDesc::Kind::Mesh;
  if (rb && !c.isTrigger() && !mesh) {
    s.member = true;
    rb->state->members.push_back(&c);
    RebuildCompound(*rb);
    return;
  }
  if (rb && mesh && !c.isTrigger() && !rb->isKinematic())
    Debug::LogWarning("MeshCollider on '", c.gameObject()->name,
                      "' is under a dynamic body: it moves with the body but adds no mass or response to it");
  CreateColliderRecord(c, rb);
}

void WorldImpl::Unplace(Collider& c) {
  ColliderState& s = *c.state;
  if (s.member) {
    // Leaves the list before the rebuild, which would otherwise add the shape again and set `home`
    // back to the body's record.
    std::erase(s.attached->state->members, &c);
    s.member = false;
    s.home = nullptr;
    RebuildCompound(*s.attached);
  } else if (s.home) {
    DestroyRecord(s.home);
    s.home = nullptr;
  }
  s.attached = nullptr;
}

void WorldImpl::CreateColliderRecord(Collider& c, Rigidbody* attached) {
  ColliderState& s = *c.state;
  Record* r = NewRecord(attached ? RecordKind::Follower : RecordKind::Static);
  r->collider = &c;
  r->rigidbody = attached;
  r->body = attached ? attached->state.get() : nullptr;
  Matrix4 m = c.transform().localToWorldMatrix();
  Pose p = Decompose(m);
  EnsureShape(c, p.scale);
  // Zero mass makes Bullet mark the object as static. For a follower that flag is swapped for the
  // kinematic one below, before the object is added, since the world sorts objects by it.
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, s.built.shape.get(), btVector3(0, 0, 0));
  info.m_friction = c.friction();
  info.m_restitution = c.bounciness();
  r->object = std::make_unique<btRigidBody>(info);
  btRigidBody& o = *r->object;
  int flags = o.getCollisionFlags();
  if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  // Bullet calls its contact-added hook only for objects with this flag, and the internal-edge
  // correction for meshes runs from there.
  if (s.built.isMesh) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  r->isMesh = s.built.isMesh;
  if (attached)
    flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
  o.setCollisionFlags(flags);
  if (attached) o.forceActivationState(DISABLE_DEACTIVATION);
  o.setUserPointer(r);
  btTransform t = ShapeTransform(p, s.built.offset);
  o.setWorldTransform(t);
  // Bullet derives a kinematic object's velocity from the gap between this transform and the
  // current one, so equal values mean that it starts at rest.
  o.setInterpolationWorldTransform(t);
  r->lastMatrix = m;
  dynamics->addRigidBody(&o);
  (attached ? followers : statics).push_back(r);
  s.home = r;
  if (attached) PushFollower(*r);
}

void WorldImpl::RestartSimulation() {
  for (auto& r : records) dynamics->removeRigidBody(r->object.get());
  BuildSimulation();
  for (auto& r : records) {
    btRigidBody& o = *r->object;
    dynamics->addRigidBody(&o);
    o.setDeactivationTime(0.0f);
    if (r->kind == RecordKind::Follower || (r->kind == RecordKind::Body && r->rigidbody->isKinematic()))
      o.forceActivationState(DISABLE_DEACTIVATION);
    else if (r->kind == RecordKind::Body)
      o.forceActivationState(ACTIVE_TAG);
  }
}

// --- bodies ---

void WorldImpl::AddBody(Rigidbody& rb) {
  BodyState& s = *rb.state;
  if (s.registered) return;
  s.registered = true;
  bodies.push_back(&rb);
  Record* r = NewRecord(RecordKind::Body);
  r->rigidbody = &rb;
  r->body = &s;
  s.record = r;
  s.compound = std::make_unique<btCompoundShape>();
  // The compound is empty and the inertia a placeholder at this point; the RebuildCompound call at
  // the end sets the real values.
  btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, s.compound.get(), btVector3(1, 1, 1));
  r->object = std::make_unique<btRigidBody>(info);
  btRigidBody& o = *r->object;
  o.setUserPointer(r);
  o.setFlags(BT_DISABLE_WORLD_GRAVITY);  // and no gyroscopic term: the engine integrates forces itself
  o.setGravity(btVector3(0, 0, 0));
  o.setDamping(0.0f, 0.0f);
  o.setSleepingThresholds(kSleepLinear, kSleepAngular);
  Matrix4 m = rb.transform().localToWorldMatrix();
  Pose p = Decompose(m);
  s.centerOfMass = Vector3(0.0f);
  o.setCenterOfMassTransform(ToBt(p.position, p.rotation));
  o.setLinearVelocity(ToBt(s.velocity));
  o.setAngularVelocity(ToBt(s.angularVelocity));
  r->lastMatrix = m;
  // Starting from false lets ApplyBodyMode see a kinematic body as just switched and clear its
  // velocity, while a dynamic one keeps the velocities restored above.
  s.appliedKinematic = false;
  dynamics->addRigidBody(&o);

  // Colliders already in the world below this body now belong to it.
  scratch.clear();
  rb.gameObject()->GetComponentsInChildren<Collider>(scratch);
  std::vector<Collider*> moving;
  for (Collider* c : scratch)
    if (c->state->registered && NearestBody(*c) != c->state->attached) moving.push_back(c);
  // Colliders under a nearer registered body are not in this list. The rest leave their old record
  // or compound before joining this body, which may rebuild another body higher up.
  for (Collider* c : moving) Unplace(*c);
  for (Collider* c : moving) Place(*c);
  RebuildCompound(rb);
}

void WorldImpl::RemoveBody(Rigidbody& rb) {
  BodyState& s = *rb.state;
  if (!s.registered) return;
  s.registered = false;
  std::erase(bodies, &rb);
  btRigidBody& o = *s.record->object;
  // Kept in the state so that AddBody can give the body the same motion if it is registered again.
  s.velocity = FromBt(o.getLinearVelocity());
  s.angularVelocity = FromBt(o.getAngularVelocity());

  std::vector<Collider*> moving = s.members;
  s.members.clear();
  // With no members left, this detaches the child shapes from the compound and from the body, so
  // Place can rebuild or reuse them afterwards.
  RebuildCompound(rb);
  for (Collider* c : moving) {
    c->state->member = false;
    c->state->home = nullptr;
    c->state->attached = nullptr;
  }
  // Only collects here, because Unplace erases from `followers` and would break the loop. Former
  // members have no `home` by now, so the Unplace loop below passes over them.
  for (Record* f : followers)
    if (f->rigidbody == &rb) moving.push_back(f->collider);
  for (Collider* c : moving)
    if (!c->state->member && c->state->home) Unplace(*c);
  // The body's object points at the compound, so the record has to go first. The colliders are
  // placed last, when this body can no longer be found.
  DestroyRecord(s.record);
  s.record = nullptr;
  s.compound.reset();
  for (Collider* c : moving) Place(*c);
}

void WorldImpl::ApplyBodyMode(Rigidbody& rb) {
  BodyState& s = *rb.state;
  if (!s.record) return;
  btRigidBody& o = *s.record->object;
  RigidbodyConstraints k = rb.constraints();
  o.setLinearFactor(btVector3(HasFlag(k, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                              HasFlag(k, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                              HasFlag(k, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f));
  o.setAngularFactor(btVector3(HasFlag(k, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                               HasFlag(k, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                               HasFlag(k, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f));
  // Compares with the mode last applied, so a change of mass or constraints alone leaves the
  // body's velocity as it is.
  bool switched = s.appliedKinematic != rb.isKinematic();
  int flags = o.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT;
  if (rb.isKinematic()) {
    // The body stays where it is in the world (its pairs and reports go on); with no inverse mass the
    // solver treats it as immovable, and it never sleeps while it can be moved by hand.
    o.setMassProps(0.0f, btVector3(0, 0, 0));
    // Has to follow the mass change, because Bullet marks an object with zero mass as static, and
    // that flag must not remain on a kinematic body.
    o.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    o.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    o.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    o.setMassProps(rb.mass(), ToBt(s.localInertia));
    if (switched) {
      o.forceActivationState(ACTIVE_TAG);
      o.activate(true);
    }
  }
  if (switched) {
    o.setLinearVelocity(btVector3(0, 0, 0));
    o.setAngularVelocity(btVector3(0, 0, 0));
    o.setInterpolationWorldTransform(o.getWorldTransform());
  }
  s.appliedKinematic = rb.isKinematic();
  o.updateInertiaTensor();
}

namespace {
// Diagonal of a child's inertia about the compound's centre: rotated into the body frame, then moved out
// to the child's offset. Products of inertia are left out.
Vector3 ChildInertia(const btCollisionShape& shape, float mass, const Quaternion& rot,
                     const Vector3& offset) {
  btVector3 li;
  shape.calculateLocalInertia(mass, li);
  glm::mat3 r = glm::mat3_cast(rot);
  Vector3 out;
  for (int k = 0; k < 3; ++k) {
    float sum = 0.0f;
    // Gives the diagonal of R * I * R^T; glm stores columns, so r[j][k] is row k of column j. A
    // quarter turn about z swaps the x and y terms.
    for (int j = 0; j < 3; ++j) sum += r[j][k] * r[j][k] * li[j];
    // The parallel axis theorem. A mass of 2 at offset (3, 0, 0) adds nothing about x and 2 * 9 =
    // 18 about y and about z.
    out[k] = sum + mass * (glm::dot(offset, offset) - offset[k] * offset[k]);
  }
  return out;
}
}  // namespace

void WorldImpl::RebuildCompound(Rigidbody& rb) {
  BodyState& s = *rb.state;
  Record* r = s.record;
  if (!r) return;
  btCompoundShape& cs = *s.compound;
  btRigidBody& o = *r->object;
  // Must be read before the centre of mass changes, since the pivot is worked out from the old
  // one. With identity rotation, an origin at y = 5 and a centre at 1 put the pivot at 4; a new
  // centre at 0.5 then moves the origin to 4.5 and the object stays where it was.
  Pose object = BodyObjectPose(rb);
  while (cs.getNumChildShapes() > 0) cs.removeChildShapeByIndex(cs.getNumChildShapes() - 1);

  Matrix4 bodyWorld = rb.transform().localToWorldMatrix();
  Pose bp = Decompose(bodyWorld);
  // Leaves out the body's scale, so that it remains in each child's relative matrix and ends up in
  // its shape. Under a body scaled by 2, a child at local x = 1 lies 2 units away.
  Matrix4 toBody = InverseRigid(bp.position, bp.rotation);
  struct Child {
    Vector3 center;
    Quaternion rotation;
    float volume;
  };
  std::vector<Child> children;
  children.reserve(s.members.size());
  float totalVolume = 0.0f;
  Vector3 weighted(0.0f), plain(0.0f);
  for (Collider* m : s.members) {
    Matrix4 rel = toBody * m->transform().localToWorldMatrix();
    Pose cp = Decompose(rel);
    EnsureShape(*m, cp.scale);
    m->state->relative = rel;
    m->state->home = r;
    Vector3 center = cp.position + cp.rotation * m->state->built.offset;
    float v = m->state->built.volume;
    children.push_back({center, cp.rotation, v});
    totalVolume += v;
    weighted += center * v;
    plain += center;
  }
  // A centre set by the user wins, then the average weighted by volume, then the plain average
  // when no member has volume. Volumes 1 and 3 at x = 0 and 4 give 12 / 4 = 3, and the mass is
  // shared 1/4 to 3/4.
  Vector3 com(0.0f);
  if (s.centerOfMassSet)
    com = s.userCenterOfMass;
  else if (totalVolume > 0.0f)
    com = weighted / totalVolume;
  else if (!children.empty())
    com = plain / static_cast<float>(children.size());

  // The direct shape has no child transform to hold an offset or a turn, so both must be
  // practically zero. A user centre away from the collider's own centre therefore keeps the
  // compound in use.
  s.direct = children.size() == 1 && glm::length(children[0].center - com) < 1e-6f &&
             Quat::Angle(children[0].rotation, Quat::identity) < 1e-3f;
  o.setCollisionShape(s.direct ? s.members[0]->state->built.shape.get()
                               : static_cast<btCollisionShape*>(&cs));
  Vector3 inertia(0.0f);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Child& ch = children[i];
    btCollisionShape* shape = s.members[i]->state->built.shape.get();
    if (!s.direct) cs.addChildShape(ToBt(ch.center - com, ch.rotation), shape);
    float share = totalVolume > 0.0f ? ch.volume / totalVolume : 1.0f / static_cast<float>(children.size());
    inertia += ChildInertia(*shape, rb.mass() * share, ch.rotation, ch.center - com);
  }
  // A body with no colliders still turns: give it the inertia of a 1 m cube of its mass.
  if (children.empty()) inertia = Vector3(rb.mass() / 6.0f);
  // Bullet reads a zero inertia term as no rotation about that axis, so each term is held at or
  // above a small value that grows with the mass.
  inertia = glm::max(inertia, Vector3(1e-6f * rb.mass()));
  s.centerOfMass = com;
  s.localInertia = inertia;
  if (!s.members.empty()) {
    o.setFriction(s.members.front()->friction());
    o.setRestitution(s.members.front()->bounciness());
  }
  // Comes after localInertia is stored, because this call passes it on to Bullet.
  ApplyBodyMode(rb);
  btTransform comT = ToBt(object.position + object.rotation * com, object.rotation);
  if (rb.isKinematic())
    o.setWorldTransform(comT);
  else
    o.setCenterOfMassTransform(comT);
  // Shifting the centre of mass moves the Bullet origin though the object has not moved; equal
  // transforms keep that from being taken for motion.
  o.setInterpolationWorldTransform(comT);
  if (o.getBroadphaseHandle()) {
    dynamics->updateSingleAabb(&o);
    ResetPairs(o);
  }
}

// Bullet's origin is the centre of mass, so the pivot is found by stepping back along the rotated
// offset. Without a record, the Transform is the only source.
Pose WorldImpl::BodyObjectPose(const Rigidbody& rb) {
  const BodyState& s = *rb.state;
  Pose p;
  if (!s.record) {
    p.position = rb.transform().position();
    p.rotation = rb.transform().rotation();
    return p;
  }
  const btTransform& t = s.record->object->getWorldTransform();
  p.rotation = glm::normalize(FromBt(t.getRotation()));
  p.position = FromBt(t.getOrigin()) - p.rotation * s.centerOfMass;
  return p;
}

void WorldImpl::PlaceBody(Rigidbody& rb, const Vector3& position, const Quaternion& rotation,
                          bool keepMotion) {
  BodyState& s = *rb.state;
  Quaternion q = glm::normalize(rotation);
  rb.transform().SetPositionAndRotation(position, q);
  if (!s.record) return;
  btRigidBody& o = *s.record->object;
  btTransform comT = ToBt(position + q * s.centerOfMass, q);
  o.setCenterOfMassTransform(comT);
  // For a kinematic body Bullet has just kept the old pose here and will derive a velocity from
  // the move. Overwriting it makes the move a jump with no velocity.
  if (!keepMotion) o.setInterpolationWorldTransform(comT);
  if (!rb.isKinematic()) o.activate(true);
  if (o.getBroadphaseHandle()) dynamics->updateSingleAabb(&o);
  // Read back after the Transform was written, so it matches the pose Bullet now has.
  s.record->lastMatrix = rb.transform().localToWorldMatrix();
}

}  // namespace hl::physics_detail
