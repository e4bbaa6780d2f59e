#pragma once
// A half-line from an origin along a unit direction: what a camera casts through a screen point.
#include "platform/core/MathUtil.h"

namespace hl {

struct Ray {
  Vector3 origin{0.0f};
  Vector3 direction{0, 0, 1};
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace hl
