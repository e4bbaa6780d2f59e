#pragma once
// The pose of a game object in its parent's frame, and the hierarchy of objects.
//
// Local position, rotation and scale are stored; world values are derived through the parents when asked
// for. Setting a world value stores the local value that yields it under the current parent.
#include <string_view>
#include <vector>

#include "platform/core/MathUtil.h"

namespace hl {

class GameObject;

enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return owner; }

  // World pose.
  Vector3 position() const;
  void SetPosition(const Vector3& world);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& world);
  Vector3 eulerAngles() const { return Quat::ToEuler(rotation()); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Quat::Euler(degrees)); }
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& world, const Quaternion& rot);

  // Pose in the parent's frame.
  const Vector3& localPosition() const { return localPos; }
  void SetLocalPosition(const Vector3& p) { localPos = p; }
  const Quaternion& localRotation() const { return localRot; }
  void SetLocalRotation(const Quaternion& q) { localRot = glm::normalize(q); }
  Vector3 localEulerAngles() const { return Quat::ToEuler(localRot); }
  void SetLocalEulerAngles(const Vector3& degrees) { localRot = Quat::Euler(degrees); }
  const Vector3& localScale() const { return localScl; }
  void SetLocalScale(const Vector3& s) { localScl = s; }

  // Axes of the object in world space.
  Vector3 forward() const { return rotation() * Vec3::forward; }
  Vector3 right() const { return rotation() * Vec3::right; }
  Vector3 up() const { return rotation() * Vec3::up; }
  void SetForward(const Vector3& dir) { SetRotation(Quat::LookRotation(dir, Vec3::up)); }

  Matrix4 localToWorldMatrix() const;
  Matrix4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const;
  Vector3 TransformVector(const Vector3& local) const;

  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vec3::up);
  void LookAt(const Transform& target, const Vector3& worldUp = Vec3::up) { LookAt(target.position(), worldUp); }

  // Hierarchy. With worldPositionStays the world pose is kept and the local pose changes; without it the
  // local pose is kept and the object moves with its new parent.
  Transform* parent() const { return parentT; }
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children.size()); }
  Transform* GetChild(int index) const;  // nullptr when out of range
  Transform* Find(std::string_view name) const;  // a direct child, or a "a/b/c" path
  Transform* root();
  bool IsChildOf(const Transform& other) const;  // true for itself too
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  void DetachChildren();

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner;
  Transform* parentT = nullptr;
  std::vector<Transform*> children;
  Vector3 localPos{0.0f};
  Quaternion localRot{1, 0, 0, 0};
  Vector3 localScl{1.0f};
};

}  // namespace hl
