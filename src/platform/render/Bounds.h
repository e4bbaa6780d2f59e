#pragma once
// An axis-aligned box by centre and half size, for culling and for what a mesh occupies.
#include <cmath>

#include "platform/core/MathUtil.h"

namespace hl {

struct Bounds {
  Vector3 center{0.0f};
  Vector3 extents{0.0f};  // half the size

  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }
  bool Contains(const Vector3& p) const {
    Vector3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  static Bounds FromMinMax(const Vector3& lo, const Vector3& hi) {
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
  }
  // The box around this box carried by `m` (rotation, scale and translation).
  Bounds Transformed(const Matrix4& m) const {
    Vector3 c = Vector3(m * Vector4(center, 1.0f));
    Vector3 e{0.0f};
    for (int col = 0; col < 3; ++col)
      for (int row = 0; row < 3; ++row) e[row] += std::abs(m[col][row]) * extents[col];
    return {c, e};
  }
  void Encapsulate(const Bounds& b) {
    Vector3 lo = glm::min(min(), b.min()), hi = glm::max(max(), b.max());
    *this = FromMinMax(lo, hi);
  }
};

}  // namespace hl
