/*
 * Keeps a capsule's parameters and calls ShapeChanged after each accepted set; DescribeShape then
 * copies them out. Negative radii and heights are stored as their magnitude.
 */
#include "platform/physics/CapsuleCollider.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace hl {

void CapsuleCollider::SetCenter(const Vector3& c) {
  centerValue = c;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
  radiusValue = std::fabs(r);
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  heightValue = std::fabs(h);
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // A rejected axis leaves the old direction in place and triggers no rebuild.
  if (axis < 0 || axis > 2) {
    // The collider may have no game object yet, in which case the message shows a question mark.
    Debug::LogError("CapsuleCollider on '", gameObject() ? gameObject()->name : std::string("?"),
                    "': direction ", axis, " is not 0, 1 or 2");
    return;
  }
  directionValue = axis;
  ShapeChanged();
}

void CapsuleCollider::DescribeShape(ColliderShapeDesc& out) const {
  out.kind = ColliderShapeDesc::Kind::Capsule;
  out.center = centerValue;
  out.radius = radiusValue;
  out.height = heightValue;
  out.direction = directionValue;
}

}  // namespace hl
