#pragma once
#include "platform/physics/Collider.h"

namespace hl {

class BoxCollider final : public Collider {
 public:
  const Vector3& center() const { return centerValue; }
  void SetCenter(const Vector3& c);
  const Vector3& size() const { return sizeValue; }
  void SetSize(const Vector3& s);  // negative components are taken as their magnitude

  void DescribeShape(ColliderShapeDesc& out) const override;

 private:
  Vector3 centerValue{0.0f};
  Vector3 sizeValue{1.0f};
};

}  // namespace hl
