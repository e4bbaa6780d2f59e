#pragma once
// The physics world's insides: the Bullet world, one record per Bullet object, and the state behind each
// collider and body component. Internal to the physics folder; game code sees none of it.
//
// Records:
//   Body      one per Rigidbody: a compound of the solid colliders on the body's object and its children
//   Static    one per collider with no body above it
//   Follower  one per trigger (or mesh) collider under a body; a kinematic object moved with the body
//             each step, since a compound cannot mix solid and trigger children
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/ContactTracker.h"
#include "platform/physics/detail/ShapeBuilder.h"

namespace hl {
class Collider;
class Rigidbody;
}  // namespace hl

namespace hl::physics_detail {

enum class RecordKind : std::uint8_t { Body, Static, Follower };

struct BodyState;

struct Record {
  std::uint32_t id = 0;
  RecordKind kind = RecordKind::Static;
  Rigidbody* rigidbody = nullptr;  // Body: its owner; Follower: the body it moves with
  Collider* collider = nullptr;    // Static, Follower: the one collider
  BodyState* body = nullptr;       // Body: its own state; Follower: the state of the body it moves with
  std::unique_ptr<btRigidBody> object;
  bool isMesh = false;
  Matrix4 lastMatrix{0.0f};  // the Transform's world matrix as last pushed to or written from Bullet

  bool IsTrigger() const;
  bool IsDynamicBody() const;
  int Layer() const;
  // Velocity of the body behind this record as it went into the last step; zero for a static collider.
  Vector3 Velocity() const;
  // The collider behind a contact or hit on this record; `childIndex` picks a compound's member.
  Collider* ColliderAt(int childIndex) const;
};

struct ColliderState {
  BuiltShape built;
  Vector3 builtScale{-1.0f};
  Record* home = nullptr;         // its own record, or the body record whose compound it is part of
  Rigidbody* attached = nullptr;  // the body above it, if any
  bool registered = false;
  bool member = false;     // a child of a body's compound
  Matrix4 relative{1.0f};  // member: its world matrix in the body's unscaled frame, when last built
};

struct BodyState {
  Record* record = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<Collider*> members;
  // One collider centred on the body's centre of mass: the body uses its shape directly, which spares
  // the compound's extra collision pass (and the allocations Bullet makes whenever a compound pair forms).
  bool direct = false;
  Vector3 centerOfMass{0.0f};
  Vector3 userCenterOfMass{0.0f};
  bool centerOfMassSet = false;
  Vector3 localInertia{1.0f};
  bool registered = false;
  bool appliedKinematic = false;

  // Input gathered between steps, applied at the next one.
  Vector3 force{0.0f}, acceleration{0.0f}, impulse{0.0f}, velocityChange{0.0f};
  Vector3 torque{0.0f}, angularAcceleration{0.0f}, angularImpulse{0.0f}, angularVelocityChange{0.0f};
  bool driven = false;
  bool hasMovePosition = false, hasMoveRotation = false;
  Vector3 movePosition{0.0f};
  Quaternion moveRotation{1, 0, 0, 0};

  // Velocities kept while the body is not in a world.
  Vector3 velocity{0.0f}, angularVelocity{0.0f};
  // As the body went into the last step (the velocity a contact reports).
  Vector3 stepVelocity{0.0f};
  bool movedThisStep = false;
  bool activeThisStep = false;
};

class WorldImpl {
 public:
  WorldImpl();
  ~WorldImpl();

  // Registration, from the components' OnEnable/OnDisable and setters.
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void ReplaceCollider(Collider& c);  // after a shape or trigger change
  void ApplyMaterial(Collider& c);
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  void ApplyBodyMode(Rigidbody& rb);  // kinematic switch, mass, constraints
  void RebuildCompound(Rigidbody& rb);

  void Step(float dt);
  void SyncTransforms();
  void RestartSimulation();

  // Queries.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
               RaycastHit* hit, QueryTriggerInteraction triggers) const;
  int OverlapSphere(const Vector3& center, float radius, int layerMask, std::vector<Collider*>& out,
                    QueryTriggerInteraction triggers) const;
  Bounds ColliderBounds(const Collider& c) const;

  Vector3 gravity{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers = true;
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool LayersIgnore(int a, int b) const;

  // Body pose helpers shared by the Rigidbody component.
  static Pose BodyObjectPose(const Rigidbody& rb);  // the object's pivot, from Bullet
  void PlaceBody(Rigidbody& rb, const Vector3& position, const Quaternion& rotation, bool keepMotion);

  btDiscreteDynamicsWorld& bullet() { return *dynamics; }
  ContactTracker& contacts() { return tracker; }

 private:
  struct PairFilter;

  Record* NewRecord(RecordKind kind);
  void DestroyRecord(Record* record);
  void Place(Collider& c);
  void Unplace(Collider& c);
  Rigidbody* NearestBody(const Collider& c) const;
  void EnsureShape(Collider& c, const Vector3& scale);
  void CreateColliderRecord(Collider& c, Rigidbody* attached);
  void ResetPairs(btCollisionObject& object);

  void PushStatic(Record& r);
  void PushFollower(Record& r);
  void BuildSimulation();
  void SyncBodyPose(Rigidbody& rb, const Matrix4& world, bool applyMoves);
  void CheckMembers(Rigidbody& rb, const Matrix4& bodyWorld);
  void Integrate(Rigidbody& rb, float dt);
  void WriteBack(Rigidbody& rb);

  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<PairFilter> filter;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics;

  std::vector<std::unique_ptr<Record>> records;
  std::vector<Record*> statics, followers;
  std::vector<Rigidbody*> bodies;
  std::vector<Collider*> colliders;
  std::vector<Collider*> scratch;
  std::uint32_t nextId = 1;
  std::uint32_t ignoreMatrix[32] = {};
  ContactTracker tracker;
};

}  // namespace hl::physics_detail
