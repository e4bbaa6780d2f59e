// One physics step: push poses in, apply gravity, forces and drag, step Bullet once, write poses out.
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/WorldImpl.h"

namespace hl::physics_detail {

namespace {
// The offset is turned by the rotation before it is added, because it is measured along the
// shape's own axes. It is not scaled here.
btTransform ShapeTransform(const Vector3& position, const Quaternion& rotation, const Vector3& offset) {
  return ToBt(position + rotation * offset, rotation);
}

// The tolerance grows with the value: near 0 a difference of 1e-5 passes, near 1000 about 0.01.
// The first matrix sets it, so swapping the arguments can change a borderline result.
bool NearlyEqual(const Matrix4& a, const Matrix4& b) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (std::fabs(a[c][r] - b[c][r]) > 1e-5f * (1.0f + std::fabs(a[c][r]))) return false;
  return true;
}

Vector3 Times(const btMatrix3x3& m, const Vector3& v) { return FromBt(m * ToBt(v)); }

// Dividing by 1 + dt * drag keeps the factor between 0 and 1, so even a huge drag slows a body
// without reversing it. Drag 2 at dt 0.02 gives 1 / 1.04, about 0.96.
float DragFactor(float drag, float dt) { return drag > 0.0f ? 1.0f / (1.0f + dt * drag) : 1.0f; }
}  // namespace

void WorldImpl::PushStatic(Record& r) {
  Collider& c = *r.collider;
  Matrix4 m = c.transform().localToWorldMatrix();
  // An exact comparison is enough, as an untouched Transform gives the same matrix again; this
  // keeps resting colliders cheap.
  if (m == r.lastMatrix) return;
  r.lastMatrix = m;
  Pose p = Decompose(m);
  ColliderState& s = *c.state;
  if (!SameScale(p.scale, s.builtScale)) {
    BuiltShape rebuilt = BuildShape(c, p.scale);
    // The object must point at the new shape before the move assignment below lets go of the old
    // one.
    r.object->setCollisionShape(rebuilt.shape.get());
    s.built = std::move(rebuilt);
    s.builtScale = p.scale;
    ResetPairs(*r.object);
  }
  btTransform t = ShapeTransform(p.position, p.rotation, s.built.offset);
  r.object->setWorldTransform(t);
  // Bullet keeps a second pose for interpolation; setting both stops them from disagreeing after a
  // jump.
  r.object->setInterpolationWorldTransform(t);
  dynamics->updateSingleAabb(r.object.get());
}

// Places a collider that has its own object but follows a body. There is no early return for an
// unchanged Transform, since the pose comes from the simulated body, which moves on its own during
// a step.
void WorldImpl::PushFollower(Record& r) {
  Rigidbody& rb = *r.rigidbody;
  Collider& c = *r.collider;
  ColliderState& s = *c.state;
  Matrix4 colliderWorld = c.transform().localToWorldMatrix();
  if (&c.transform() == &rb.transform()) {
    Pose body = BodyObjectPose(rb);
    Pose own = Decompose(colliderWorld);
    if (!SameScale(own.scale, s.builtScale)) {
      BuiltShape rebuilt = BuildShape(c, own.scale);
      r.object->setCollisionShape(rebuilt.shape.get());
      s.built = std::move(rebuilt);
      s.builtScale = own.scale;
      ResetPairs(*r.object);
    }
    r.object->setWorldTransform(ShapeTransform(body.position, body.rotation, s.built.offset));
    return;
  }
  // Where the collider sits relative to its body, carried by the body's pose in the simulation.
  Pose bodyT = Decompose(rb.transform().localToWorldMatrix());
  // Only the body's position and rotation are undone. With no rotation, a body at x = 10 and its
  // collider at x = 12 give 2; if the simulated body is at 10.5, the collider goes to 12.5.
  Pose rel = Decompose(InverseRigid(bodyT.position, bodyT.rotation) * colliderWorld);
  Pose own = Decompose(colliderWorld);
  if (!SameScale(own.scale, s.builtScale)) {
    BuiltShape rebuilt = BuildShape(c, own.scale);
    r.object->setCollisionShape(rebuilt.shape.get());
    s.built = std::move(rebuilt);
    s.builtScale = own.scale;
    ResetPairs(*r.object);
  }
  Pose body = BodyObjectPose(rb);
  Quaternion rot = body.rotation * rel.rotation;
  Vector3 pos = body.position + body.rotation * rel.position;
  r.object->setWorldTransform(ShapeTransform(pos, rot, s.built.offset));
}

// Brings the body's shape up to date when member colliders have moved or been scaled relative to
// it. A pure move is patched in place; a scale change needs the whole compound rebuilt.
void WorldImpl::CheckMembers(Rigidbody& rb, const Matrix4& bodyWorld) {
  BodyState& s = *rb.state;
  if (s.members.empty()) return;
  const Transform* bodyTransform = &rb.transform();
  bool moved = false;
  bool haveInverse = false;
  Matrix4 toBody(1.0f);
  for (std::size_t i = 0; i < s.members.size(); ++i) {
    Collider& m = *s.members[i];
    Matrix4 rel(1.0f);
    if (&m.transform() == bodyTransform) {
      // On the body's own object only the scale can change.
      rel[0][0] = glm::length(Vector3(bodyWorld[0]));
      rel[1][1] = glm::length(Vector3(bodyWorld[1]));
      rel[2][2] = glm::length(Vector3(bodyWorld[2]));
    } else {
      // Worked out at most once per call, and not at all when the members sit on the body's own
      // object.
      if (!haveInverse) {
        Pose bp = Decompose(bodyWorld);
        toBody = InverseRigid(bp.position, bp.rotation);
        haveInverse = true;
      }
      rel = toBody * m.transform().localToWorldMatrix();
    }
    // Needs a tolerance: the inverse and product round differently as the body travels, and an
    // exact test would report moves that did not happen.
    if (NearlyEqual(rel, m.state->relative)) continue;
    Pose cp = Decompose(rel);
    // With `direct` set no child is patched, so any change means a rebuild. The return ends the
    // loop because RebuildCompound takes the whole body, not one member.
    if (s.direct || !SameScale(cp.scale, m.state->builtScale)) {
      RebuildCompound(rb);
      return;
    }
    m.state->relative = rel;
    Vector3 center = cp.position + cp.rotation * m.state->built.offset;
    // Children are placed relative to the centre of mass, which is the origin of a Bullet body.
    // The index must match, so `members` and the compound's children have to stay in the same
    // order.
    s.compound->updateChildTransform(static_cast<int>(i), ToBt(center - s.centerOfMass, cp.rotation), true);
    moved = true;
  }
  if (moved) dynamics->updateSingleAabb(s.record->object.get());
}

// Carries Transform edits and requested moves into Bullet. A matrix that differs from `lastMatrix`
// counts as a teleport; WriteBack stores the matrix it produces there, so the simulation's own
// results are not taken for one.
void WorldImpl::SyncBodyPose(Rigidbody& rb, const Matrix4& m, bool applyMoves) {
  BodyState& s = *rb.state;
  Record& r = *s.record;
  btRigidBody& o = *r.object;
  bool teleported = !(m == r.lastMatrix);
  // Without `applyMoves` the requests stay queued for the next Step.
  bool moves = applyMoves && (s.hasMovePosition || s.hasMoveRotation);
  s.movedThisStep = false;
  if (!teleported && !moves && !rb.isKinematic()) return;
  // A request may set only position or only rotation, so the other half must come from somewhere:
  // the Transform if it was edited or the body is kinematic, otherwise the simulated pose.
  Pose target = (teleported || rb.isKinematic()) ? Decompose(m) : BodyObjectPose(rb);
  if (moves) {
    if (s.hasMovePosition) target.position = s.movePosition;
    if (s.hasMoveRotation) target.rotation = s.moveRotation;
    s.hasMovePosition = s.hasMoveRotation = false;
    s.movedThisStep = true;
  }
  r.lastMatrix = m;
  // Converts from the object's origin to the centre of mass. Unrotated, with a centre of mass of
  // (0, 1, 0), an object at y = 2 puts the Bullet body at y = 3.
  btTransform comT = ToBt(target.position + target.rotation * s.centerOfMass, target.rotation);
  if (rb.isKinematic()) {
    o.setWorldTransform(comT);  // the step derives the kinematic velocity from this move
  } else {
    // Velocity is left alone, so a teleported body keeps its speed. It is woken because a sleeping
    // body would not react to its new surroundings.
    o.setCenterOfMassTransform(comT);
    o.activate(true);
    s.movedThisStep = true;
  }
}

// Turns the accumulated forces into velocities before Bullet steps. Forces and accelerations are
// scaled by dt, impulses and velocity changes are not: with mass 2 and dt 0.02, a force of 10 adds
// 0.1 and an impulse of 10 adds 5.
void WorldImpl::Integrate(Rigidbody& rb, float dt) {
  BodyState& s = *rb.state;
  btRigidBody& o = *s.record->object;
  s.activeThisStep = false;
  if (rb.isKinematic()) {
    s.stepVelocity = FromBt(o.getLinearVelocity());
  } else {
    // Must come before the activity test, or a push on a sleeping body would be dropped.
    if (s.driven) o.activate(true);
    if (o.isActive()) {
      s.activeThisStep = true;
      float invMass = 1.0f / rb.mass();
      Vector3 a = s.acceleration + s.force * invMass + (rb.useGravity ? gravity : Vector3(0.0f));
      Vector3 v = FromBt(o.getLinearVelocity()) + a * dt + s.velocityChange + s.impulse * invMass;
      v *= DragFactor(rb.drag, dt);
      // Applied last, so a factor of 0 holds its axis still whatever was added above.
      v *= FromBt(o.getLinearFactor());

      const btMatrix3x3& invI = o.getInvInertiaTensorWorld();
      Vector3 alpha = s.angularAcceleration + Times(invI, s.torque);
      Vector3 w = FromBt(o.getAngularVelocity()) + alpha * dt + s.angularVelocityChange +
                  Times(invI, s.angularImpulse);
      w *= DragFactor(rb.angularDrag, dt);
      float speed = glm::length(w);
      float limit = std::max(rb.maxAngularVelocity, 0.0f);
      // Shortens the spin but keeps its axis. The limit is at least 0, so `speed` is above 0
      // whenever this divides.
      if (speed > limit) w *= limit / speed;
      w *= FromBt(o.getAngularFactor());

      o.setLinearVelocity(ToBt(v));
      o.setAngularVelocity(ToBt(w));
      s.stepVelocity = v;
    } else {
      s.stepVelocity = Vector3(0.0f);
    }
  }
  // Cleared for kinematic and sleeping bodies too, so nothing left over acts in a later step.
  s.force = s.acceleration = s.impulse = s.velocityChange = Vector3(0.0f);
  s.torque = s.angularAcceleration = s.angularImpulse = s.angularVelocityChange = Vector3(0.0f);
  s.driven = false;
}

void WorldImpl::WriteBack(Rigidbody& rb) {
  BodyState& s = *rb.state;
  Record& r = *s.record;
  if (rb.isKinematic()) {
    if (!s.movedThisStep) return;
  } else if (!s.activeThisStep && !s.movedThisStep) {
    return;
  }
  Pose p = BodyObjectPose(rb);
  Transform& t = rb.transform();
  t.SetPositionAndRotation(p.position, p.rotation);
  // Read back from the Transform, not built from the pose, so that the exact comparison in the
  // next SyncBodyPose finds no difference.
  r.lastMatrix = t.localToWorldMatrix();
  if (!rb.isKinematic()) dynamics->updateSingleAabb(r.object.get());
}

void WorldImpl::Step(float dt) {
  // Written this way round so that NaN is turned away along with zero and negative values.
  if (!(dt > 0.0f)) return;
  for (Record* r : statics) PushStatic(*r);
  for (Rigidbody* rb : bodies) {
    Matrix4 m = rb->transform().localToWorldMatrix();
    // Members come first because SyncBodyPose places the body by its centre of mass and so needs
    // the current shape; Integrate then works on a body already in place and awake.
    CheckMembers(*rb, m);
    SyncBodyPose(*rb, m, true);
    Integrate(*rb, dt);
  }
  for (Record* r : followers) PushFollower(*r);
  // With 0 substeps Bullet advances once by exactly dt and does no interpolation of its own.
  dynamics->stepSimulation(dt, 0, dt);
  for (Rigidbody* rb : bodies) WriteBack(*rb);
  for (Record* r : followers) {
    // Second pass: the bodies have moved, so their followers are carried to the new poses before
    // contacts are gathered.
    PushFollower(*r);
    dynamics->updateSingleAabb(r->object.get());
  }
  tracker.Gather(*dispatcher);
  tracker.Deliver();
}

// Brings Bullet in line with edited Transforms without advancing time. Boxes are refreshed one by
// one, since no simulation step follows here to do it.
void WorldImpl::SyncTransforms() {
  for (Record* r : statics) PushStatic(*r);
  for (Rigidbody* rb : bodies) {
    Matrix4 m = rb->transform().localToWorldMatrix();
    CheckMembers(*rb, m);
    SyncBodyPose(*rb, m, false);
    dynamics->updateSingleAabb(rb->state->record->object.get());
  }
  for (Record* r : followers) {
    PushFollower(*r);
    dynamics->updateSingleAabb(r->object.get());
  }
}

}  // namespace hl::physics_detail
