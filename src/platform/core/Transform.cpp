/*
 * Stores each object's pose relative to its parent and derives world values by walking up the
 * parent chain on every call, so there is no cache to invalidate. World setters convert through
 * the current parent and store only the local result. SetParent updates both ends of a link, the
 * parent pointer and the parent's child list, which have to agree.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace hl {

namespace {
// Scaling a column scales that local axis, so a point is scaled first, then rotated, then moved.
Matrix4 Compose(const Vector3& p, const Quaternion& r, const Vector3& s) {
  Matrix4 m = glm::mat4_cast(r);
  m[0] *= s.x;
  m[1] *= s.y;
  m[2] *= s.z;
  m[3] = Vector4(p, 1.0f);
  return m;
}
}  // namespace

Matrix4 Transform::localToWorldMatrix() const {
  Matrix4 local = Compose(localPos, localRot, localScl);
  return parentT ? parentT->localToWorldMatrix() * local : local;
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const {
  return parentT ? Vector3(parentT->localToWorldMatrix() * Vector4(localPos, 1.0f)) : localPos;
}

void Transform::SetPosition(const Vector3& world) {
  // Under an unrotated root parent at x = 10 with scale 2, world x = 14 is stored as local x = 2.
  localPos = parentT ? Vector3(parentT->worldToLocalMatrix() * Vector4(world, 1.0f)) : world;
}

Quaternion Transform::rotation() const { return parentT ? parentT->rotation() * localRot : localRot; }

void Transform::SetRotation(const Quaternion& world) {
  // World is parent * local, so the parent's inverse goes on the left. Normalizing stops rounding
  // errors from building up over repeated calls.
  localRot = glm::normalize(parentT ? glm::inverse(parentT->rotation()) * world : world);
}

void Transform::SetPositionAndRotation(const Vector3& world, const Quaternion& rot) {
  SetPosition(world);
  SetRotation(rot);
}

// Multiplies scales per axis and ignores rotations between levels, so it can differ from the
// matrix when a rotated child has an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScl;
  for (const Transform* p = parentT; p; p = p->parentT) s *= p->localScl;
  return s;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
  return glm::inverse(rotation()) * world;
}

Vector3 Transform::TransformVector(const Vector3& local) const {
  return Vector3(localToWorldMatrix() * Vector4(local, 0.0f));
}

void Transform::Translate(const Vector3& delta, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
  Quaternion q = Quat::Euler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes; the world case multiplies on the
  // left.
  if (space == Space::Self) localRot = glm::normalize(localRot * q);
  else SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
  if (space == Space::Self) localRot = glm::normalize(localRot * Quat::AngleAxis(degrees, axis));
  else SetRotation(Quat::AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion q = Quat::AngleAxis(degrees, axis);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
  Vector3 dir = worldTarget - position();
  // Within 1e-6 units of the target there is no usable direction, so the rotation is kept.
  if (glm::dot(dir, dir) < 1e-12f) return;
  SetRotation(Quat::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parentT) return;
  for (const Transform* p = newParent; p; p = p->parentT) {
    if (p == this) return;  // an object cannot go under its own child
  }
  // Read before parentT changes, because all three are derived through the old parent.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  if (parentT) std::erase(parentT->children, this);
  parentT = newParent;
  if (newParent) {
    newParent->children.push_back(this);
    Scene* target = newParent->owner->scene();
    if (target != owner->scene()) {
      if (Engine* e = Engine::Current()) e->MoveToScene(*owner, target);
    }
  }
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3(1.0f);
    // World scale 3 under parent scale -2 gives 3 / 2 * -1 = -1.5, and -1.5 * -2 is 3 again. The
    // floor prevents division by zero; a zero parent axis stores 0.
    localScl = worldScale / glm::max(glm::abs(parentScale), Vector3(1e-6f)) * glm::sign(parentScale);
  }
  owner->RefreshActiveInTree();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children[static_cast<std::size_t>(index)];
}

// Consumes one name per pass: "a/b" finds a, then b among a's children. The first match in sibling
// order wins, without backtracking to a later sibling of the same name. An empty path yields
// nullptr.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children) {
      if (c->owner->name == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parentT) t = t->parentT;
  return t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parentT)
    if (t == &other) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parentT) return 0;
  auto it = std::find(parentT->children.begin(), parentT->children.end(), this);
  return static_cast<int>(it - parentT->children.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parentT) return;
  auto& list = parentT->children;
  std::erase(list, this);
  // The list is one shorter here, so index is the final position: moving A to 2 in [A, B, C] gives
  // [B, C, A].
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::DetachChildren() {
  while (!children.empty()) children.back()->SetParent(nullptr, true);
}

}  // namespace hl
