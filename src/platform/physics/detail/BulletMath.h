#pragma once
// Conversions between the game's math types and Bullet's, and the matrix helpers the adapter uses.
// Internal to the physics folder.
#include <btBulletDynamicsCommon.h>

#include "platform/core/MathUtil.h"

namespace hl::physics_detail {

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

// A world matrix taken apart into position, rotation and (positive) scale; shear is ignored.
struct Pose {
  Vector3 position{0.0f};
  Quaternion rotation{1, 0, 0, 0};
  Vector3 scale{1.0f};
};

inline Pose Decompose(const Matrix4& m) {
  Pose p;
  p.position = Vector3(m[3]);
  Vector3 c0(m[0]), c1(m[1]), c2(m[2]);
  p.scale = Vector3(glm::length(c0), glm::length(c1), glm::length(c2));
  glm::mat3 r(p.scale.x > 0 ? c0 / p.scale.x : Vector3(1, 0, 0),
              p.scale.y > 0 ? c1 / p.scale.y : Vector3(0, 1, 0),
              p.scale.z > 0 ? c2 / p.scale.z : Vector3(0, 0, 1));
  p.rotation = glm::normalize(glm::quat_cast(r));
  return p;
}

// The inverse of a pose without scale.
inline Matrix4 InverseRigid(const Vector3& position, const Quaternion& rotation) {
  glm::mat3 rt = glm::transpose(glm::mat3_cast(rotation));
  Matrix4 m(rt);
  m[3] = Vector4(-(rt * position), 1.0f);
  return m;
}

inline bool SameScale(const Vector3& a, const Vector3& b) {
  Vector3 d = glm::abs(a - b);
  return d.x <= 1e-5f * (1.0f + std::fabs(a.x)) && d.y <= 1e-5f * (1.0f + std::fabs(a.y)) &&
         d.z <= 1e-5f * (1.0f + std::fabs(a.z));
}

}  // namespace hl::physics_detail
