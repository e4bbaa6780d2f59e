/*
 * Keeps a sphere's centre and radius, reports each change, and fills the shape description from
 * them; a negative radius loses its sign.
 */
#include "platform/physics/SphereCollider.h"

#include <cmath>

namespace hl {

void SphereCollider::SetCenter(const Vector3& c) {
  centerValue = c;
  ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
  radiusValue = std::fabs(r);
  ShapeChanged();
}

void SphereCollider::DescribeShape(ColliderShapeDesc& out) const {
  out.kind = ColliderShapeDesc::Kind::Sphere;
  out.center = centerValue;
  out.radius = radiusValue;
}

}  // namespace hl
