#pragma once
// The curve of a path tween: the starting position followed by the waypoints, joined by straight lines or
// by a Catmull-Rom spline through every point. Positions along it are taken by arc length, so an object on
// it moves at constant speed with linear easing.
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/tween/TweenTypes.h"

namespace hl {

class TweenPath {
 public:
  // Reuses the storage of an earlier build. `resolution` is the number of samples per curved segment.
  void Build(const Vector3& start, const std::vector<Vector3>& waypoints, PathType type, int resolution);

  // Point at a fraction 0..1 of the path's length.
  Vector3 Evaluate(float fraction) const;
  // Index of the last point passed at that fraction (0 = start).
  int PointIndexAt(float fraction) const;
  float length() const { return cumulative.empty() ? 0.0f : cumulative.back(); }
  int pointCount() const { return static_cast<int>(points.size()); }

 private:
  Vector3 SegmentPoint(int segment, float u) const;
  int SampleAt(float distance) const;

  std::vector<Vector3> points;
  std::vector<float> cumulative;     // arc length at each sample
  std::vector<float> pointDistance;  // arc length at each point
  PathType type = PathType::Linear;
  int samplesPerSegment = 1;
};

}  // namespace hl
