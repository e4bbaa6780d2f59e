/*
 * Builds a path as a table of running arc lengths and looks positions up in it by distance. Build
 * has to come first: Evaluate turns a fraction into a distance, finds the sample interval holding
 * it and converts that back to a segment and a curve parameter. PointIndexAt searches a second
 * table holding the distances of the points themselves.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>

namespace hl {

void TweenPath::Build(const Vector3& start, const std::vector<Vector3>& waypoints, PathType pathType,
                      int resolution) {
  type = pathType;
  // A straight segment needs one sample because its chord is its exact length; the minimum of 1
  // keeps the divisions by this count valid.
  samplesPerSegment = type == PathType::Linear ? 1 : std::max(1, resolution);
  points.clear();
  points.push_back(start);
  points.insert(points.end(), waypoints.begin(), waypoints.end());
  cumulative.clear();
  pointDistance.clear();
  cumulative.push_back(0.0f);
  pointDistance.push_back(0.0f);
  const int segments = static_cast<int>(points.size()) - 1;
  Vector3 previous = points[0];
  for (int s = 0; s < segments; ++s) {
    for (int k = 1; k <= samplesPerSegment; ++k) {
      const Vector3 p = SegmentPoint(s, static_cast<float>(k) / static_cast<float>(samplesPerSegment));
      cumulative.push_back(cumulative.back() + glm::length(p - previous));
      previous = p;
    }
    pointDistance.push_back(cumulative.back());
  }
}

Vector3 TweenPath::SegmentPoint(int segment, float u) const {
  const int n = static_cast<int>(points.size());
  const Vector3& p1 = points[static_cast<std::size_t>(segment)];
  const Vector3& p2 = points[static_cast<std::size_t>(segment + 1)];
  if (type == PathType::Linear) return p1 + (p2 - p1) * u;
  // The ends are extended by mirroring their neighbour, so the curve starts and ends on its points.
  const Vector3 p0 = segment > 0 ? points[static_cast<std::size_t>(segment - 1)] : p1 * 2.0f - p2;
  const Vector3 p3 = segment + 2 < n ? points[static_cast<std::size_t>(segment + 2)] : p2 * 2.0f - p1;
  const float u2 = u * u, u3 = u2 * u;
  // At u = 0 this reduces to p1 and at u = 1 to p2, so neighbouring segments join.
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

int TweenPath::SampleAt(float distance) const {
  auto it = std::upper_bound(cumulative.begin(), cumulative.end(), distance);
  int s = static_cast<int>(it - cumulative.begin()) - 1;
  // With samples at 0, 2 and 6, distance 2 gives interval 1, and distance 6 is clamped from 2 to 1
  // so that s + 1 stays in range.
  return std::clamp(s, 0, static_cast<int>(cumulative.size()) - 2);
}

Vector3 TweenPath::Evaluate(float fraction) const {
  if (points.size() < 2) return points.empty() ? Vector3(0.0f) : points[0];
  const float total = length();
  // All points coincide here, so there is no length to divide up.
  if (total <= 0.0f) return fraction >= 1.0f ? points.back() : points.front();
  const float d = Mathf::Clamp01(fraction) * total;
  const int s = SampleAt(d);
  const float span = cumulative[static_cast<std::size_t>(s + 1)] - cumulative[static_cast<std::size_t>(s)];
  const float within = span > 0.0f ? (d - cumulative[static_cast<std::size_t>(s)]) / span : 0.0f;
  const int segment = s / samplesPerSegment;
  // With 10 samples per segment, s = 23 and within = 0.5 mean segment 2 at u = 0.35.
  const float u =
      (static_cast<float>(s % samplesPerSegment) + within) / static_cast<float>(samplesPerSegment);
  return SegmentPoint(segment, u);
}

int TweenPath::PointIndexAt(float fraction) const {
  if (points.size() < 2) return 0;
  const float d = Mathf::Clamp01(fraction) * length();
  // The small tolerance counts a point as reached when rounding leaves the distance just short of
  // it.
  auto it = std::upper_bound(pointDistance.begin(), pointDistance.end(), d + 1e-5f);
  return std::max(0, static_cast<int>(it - pointDistance.begin()) - 1);
}

}  // namespace hl
