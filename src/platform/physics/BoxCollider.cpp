/*
 * Stores a box's centre and size, calls ShapeChanged after each set, and copies both values out
 * when DescribeShape is called.
 */
#include "platform/physics/BoxCollider.h"

namespace hl {

void BoxCollider::SetCenter(const Vector3& c) {
  centerValue = c;
  ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& s) {
  sizeValue = glm::abs(s);
  ShapeChanged();
}

void BoxCollider::DescribeShape(ColliderShapeDesc& out) const {
  out.kind = ColliderShapeDesc::Kind::Box;
  out.center = centerValue;
  out.size = sizeValue;
}

}  // namespace hl
