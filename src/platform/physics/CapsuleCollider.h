#pragma once
#include "platform/physics/Collider.h"

namespace hl {

// A capsule along one local axis; height is measured end to end, caps included, and is never less than
// the diameter.
class CapsuleCollider final : public Collider {
 public:
  enum Axis { X = 0, Y = 1, Z = 2 };

  const Vector3& center() const { return centerValue; }
  void SetCenter(const Vector3& c);
  float radius() const { return radiusValue; }
  void SetRadius(float r);
  float height() const { return heightValue; }
  void SetHeight(float h);
  int direction() const { return directionValue; }
  void SetDirection(int axis);  // 0, 1 or 2; anything else is reported and ignored

  void DescribeShape(ColliderShapeDesc& out) const override;

 private:
  Vector3 centerValue{0.0f};
  float radiusValue = 0.5f;
  float heightValue = 2.0f;
  int directionValue = Y;
};

}  // namespace hl
