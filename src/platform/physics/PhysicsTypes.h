#pragma once
// Plain values the physics components and queries hand to game code: force modes, axis locks, hits,
// contacts and bounds.
#include <cstdint>

#include "platform/core/MathUtil.h"
#include "platform/render/Bounds.h"  // one box type for both, so a car can have a collider and a mesh

namespace hl {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// How AddForce and AddTorque read their argument.
enum class ForceMode : std::uint8_t {
  Force,           // newtons, applied over the step: dv = F / m * dt
  Acceleration,    // m/s^2 whatever the mass: dv = a * dt
  Impulse,         // newton-seconds, at once: dv = J / m
  VelocityChange,  // m/s at once, whatever the mass
};

// Axis locks of a rigid body, in world axes.
enum class RigidbodyConstraints : std::uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
  FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
inline constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
inline constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
inline constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) != 0;
}

// Whether a query sees trigger colliders. UseGlobal follows Physics::queriesHitTriggers (true by default).
enum class QueryTriggerInteraction : std::uint8_t { UseGlobal, Ignore, Collide };

struct RaycastHit {
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
  Transform* transform = nullptr;  // the body's transform if there is one, else the collider's
};

struct ContactPoint {
  Vector3 point{0.0f};
  Vector3 normal{0.0f};     // points from the other collider towards this one
  float separation = 0.0f;  // negative while the two overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// What OnCollisionEnter/OnCollisionExit receive: the other side of the contact, seen from the receiver.
// Contact points live in the struct itself, so reporting a contact never allocates.
struct Collision {
  static constexpr int kMaxContacts = 4;

  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // its body, or null for a static collider
  GameObject* gameObject = nullptr;  // the body's object if there is one, else the collider's
  Transform* transform = nullptr;    // that object's transform
  Vector3 relativeVelocity{0.0f};    // other's velocity minus the receiver's, as they met (zero on exit)
  int contactCount = 0;
  ContactPoint contacts[kMaxContacts];

  const ContactPoint& GetContact(int index) const { return contacts[index]; }
};

// The geometry a collider stands for, in its own object's space and before scale.
struct ColliderShapeDesc {
  enum class Kind : std::uint8_t { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vector3 center{0.0f};
  Vector3 size{1.0f};   // box
  float radius = 0.5f;  // sphere, capsule
  float height = 2.0f;  // capsule, end to end
  int direction = 1;    // capsule axis: 0 = X, 1 = Y, 2 = Z
};

}  // namespace hl
