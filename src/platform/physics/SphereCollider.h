#pragma once
#include "platform/physics/Collider.h"

namespace hl {

class SphereCollider final : public Collider {
 public:
  const Vector3& center() const { return centerValue; }
  void SetCenter(const Vector3& c);
  float radius() const { return radiusValue; }
  void SetRadius(float r);  // scaled by the largest axis of the object's scale

  void DescribeShape(ColliderShapeDesc& out) const override;

 private:
  Vector3 centerValue{0.0f};
  float radiusValue = 0.5f;
};

}  // namespace hl
