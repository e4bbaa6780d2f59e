/*
 * Turns a track's control points into a dense, ordered list of road frames and answers questions
 * by distance from it. Construction runs in two passes: Sample walks the curve and records
 * positions, distances and blended road values, then BuildFrames derives directions from the
 * finished positions. Afterwards nothing changes: At blends between two neighbouring samples and
 * MeshFrames picks a subset of them. With fewer than two points the list stays empty, the length
 * is 0 and At returns a default frame.
 */
#include "content/tracks/TrackSpline.h"

#include <algorithm>
#include <cmath>

namespace hl {

namespace {

// Centripetal Catmull-Rom (Barry-Goldman): no cusps or self-loops between unevenly spaced points.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float s) {
  // The square root of the spacing is what makes the curve centripetal: points 16 metres apart get
  // a knot step of 4. The floor of 1e-3 keeps the steps above zero for coinciding points, since
  // the weights below divide by them.
  auto knot = [](const Vector3& a, const Vector3& b) {
    return std::max(1e-3f, std::sqrt(glm::length(b - a)));
  };
  float t0 = 0.0f, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
  // `s` from 0 to 1 covers only the middle span, so 0 gives p1 and 1 gives p2; p0 and p3 just
  // shape the bend.
  float t = t1 + (t2 - t1) * s;
  Vector3 a1 = p0 * ((t1 - t) / (t1 - t0)) + p1 * ((t - t0) / (t1 - t0));
  Vector3 a2 = p1 * ((t2 - t) / (t2 - t1)) + p2 * ((t - t1) / (t2 - t1));
  Vector3 a3 = p2 * ((t3 - t) / (t3 - t2)) + p3 * ((t - t2) / (t3 - t2));
  Vector3 b1 = a1 * ((t2 - t) / (t2 - t0)) + a2 * ((t - t0) / (t2 - t0));
  Vector3 b2 = a2 * ((t3 - t) / (t3 - t1)) + a3 * ((t - t1) / (t3 - t1));
  return b1 * ((t2 - t) / (t2 - t1)) + b2 * ((t - t1) / (t2 - t1));
}

// Removes the part of `v` that runs along `axis`, which must have unit length, and normalises the
// rest. When `v` is parallel to the axis nothing is left, and a direction square to the axis and
// to world right stands in.
Vector3 Orthogonal(const Vector3& v, const Vector3& axis) {
  Vector3 r = v - axis * glm::dot(v, axis);
  float len = glm::length(r);
  if (len < 1e-5f) return Vec3::Normalized(glm::cross(axis, Vec3::right));
  return r / len;
}

}  // namespace

TrackSpline::TrackSpline(const TrackDesc& desc) : isClosed(desc.closed) {
  if (desc.points.size() < 2) return;
  Sample(desc);
  BuildFrames(desc);
}

void TrackSpline::Sample(const TrackDesc& desc) {
  const auto& P = desc.points;
  int n = static_cast<int>(P.size());
  int segments = isClosed ? n : n - 1;
  // Supplies the neighbours beyond the ends. A closed track wraps, and the double remainder is
  // needed because % keeps the sign: with 5 points, -1 becomes 4. An open track mirrors its second
  // point through the first, so points at 0 and 10 get a neighbour at -10.
  auto at = [&](int i) -> Vector3 {
    if (isClosed) return P[((i % n) + n) % n].pos;
    if (i < 0) return P[0].pos * 2.0f - P[1].pos;
    if (i >= n) return P[n - 1].pos * 2.0f - P[n - 2].pos;
    return P[i].pos;
  };
  float dist = 0.0f;
  Vector3 prev = P[0].pos;
  for (int i = 0; i < segments; ++i) {
    const ControlPoint& a = P[i];
    const ControlPoint& b = P[(i + 1) % n];
    pointDistance.push_back(dist);
    // About one sample per metre of straight distance, and at least two: points 9.3 metres apart
    // give 10.
    int m = std::max(2, static_cast<int>(std::ceil(glm::length(b.pos - a.pos))));
    // Stops short of s = 1, because the next segment, or the end sample, supplies that point.
    for (int j = 0; j < m; ++j) {
      float s = static_cast<float>(j) / m;
      TrackFrame f;
      f.pos = CatmullRom(at(i - 1), a.pos, b.pos, at(i + 2), s);
      // Arc length is the sum of the straight steps between samples, taken before BuildFrames
      // lifts banked ground, so the lift does not count towards it.
      dist += glm::length(f.pos - prev);
      prev = f.pos;
      f.distance = dist;
      f.width = Mathf::Lerp(a.width, b.width, s);
      f.wallLeft = Mathf::Lerp(a.wallLeft, b.wallLeft, s);
      f.wallRight = Mathf::Lerp(a.wallRight, b.wallRight, s);
      f.bank = Mathf::LerpUnclamped(a.bank, b.bank, s);
      f.up = Vec3::LerpUnclamped(a.up, b.up, s);  // a hint, until BuildFrames squares it to the curve
      // Surface, gap and hover are not blended: the control point that starts a segment sets them
      // for the whole of it.
      f.surface = a.surface;
      f.gap = a.gap;
      f.hover = a.hover;
      f.segment = i;
      samples.push_back(f);
    }
  }
  // The closing sample repeats the first point on a closed track, so the final step has a far end
  // to blend towards. Its gap flag stays false.
  const ControlPoint& last = isClosed ? P[0] : P[n - 1];
  TrackFrame end;
  end.pos = last.pos;
  dist += glm::length(end.pos - prev);
  end.distance = dist;
  end.width = last.width;
  end.wallLeft = last.wallLeft;
  end.wallRight = last.wallRight;
  end.bank = last.bank;
  end.up = last.up;
  end.surface = last.surface;
  end.hover = last.hover && isClosed;
  end.segment = segments;
  samples.push_back(end);
  // On an open track the last point starts no segment, so it is added here; either way there is
  // one entry per control point.
  if (!isClosed) pointDistance.push_back(dist);
  total = dist;
}

void TrackSpline::BuildFrames(const TrackDesc& desc) {
  int count = static_cast<int>(samples.size());
  // All tangents are taken before any frame changes, because the second loop moves positions on
  // banked ground and would tilt the tangents that follow.
  std::vector<Vector3> tangent(count);
  for (int k = 0; k < count; ++k) {
    Vector3 a, b;
    if (isClosed) {
      // The last sample sits on the first: its neighbours wrap past it.
      int prev = k == 0 ? count - 2 : k - 1;
      int next = k == count - 1 ? 1 : k + 1;
      a = samples[prev].pos;
      b = samples[next].pos;
    } else {
      // At the ends of an open track the missing neighbour is the sample itself, which leaves a
      // one-sided difference.
      a = samples[std::max(0, k - 1)].pos;
      b = samples[std::min(count - 1, k + 1)].pos;
    }
    tangent[k] = Vec3::Normalized(b - a);
  }
  for (int k = 0; k < count; ++k) {
    TrackFrame& f = samples[k];
    float bank = f.bank;
    f.forward = tangent[k];
    // The up hint is squared to the tangent first, so the turn by the bank angle is a pure roll
    // about the direction of travel.
    f.up = Vec3::Normalized(Quat::AngleAxis(-bank, tangent[k]) * Orthogonal(f.up, tangent[k]));
    f.right = Vec3::Normalized(glm::cross(f.up, f.forward));
    // Rolling about the centre drops one edge by half the width times the sine of the bank. A road
    // 14 wide at 30 degrees is therefore raised by 3.5, whichever way it leans.
    if (desc.style == TrackStyle::Ground)
      f.pos += Vec3::up * (0.5f * f.width * std::abs(std::sin(bank * Mathf::Deg2Rad)));
  }
}

TrackFrame TrackSpline::At(float distance) const {
  if (samples.empty()) return {};
  if (isClosed && total > 0.0f) distance = Mathf::Repeat(distance, total);
  distance = Mathf::Clamp(distance, 0.0f, total);
  // Finds the first sample beyond `distance`, which relies on distances never decreasing. With
  // samples at 10 and 11, a distance of 10.25 blends them at 0.25.
  auto it = std::upper_bound(samples.begin(), samples.end(), distance,
                             [](float d, const TrackFrame& f) { return d < f.distance; });
  if (it == samples.begin()) return samples.front();
  if (it == samples.end()) return samples.back();
  const TrackFrame& b = *it;
  const TrackFrame& a = *(it - 1);
  float span = b.distance - a.distance;
  float t = span > 1e-6f ? (distance - a.distance) / span : 0.0f;
  // Copying the earlier sample makes surface, gap, hover, segment and bank hold until the next
  // one; the blended `up` already contains the roll.
  TrackFrame f = a;
  f.distance = distance;
  f.pos = Vec3::LerpUnclamped(a.pos, b.pos, t);
  f.forward = Vec3::Normalized(Vec3::LerpUnclamped(a.forward, b.forward, t));
  // Blending two unit vectors shortens them and spoils the right angle, so `up` is squared to the
  // new forward again.
  f.up = Orthogonal(Vec3::LerpUnclamped(a.up, b.up, t), f.forward);
  f.right = Vec3::Normalized(glm::cross(f.up, f.forward));
  f.width = Mathf::LerpUnclamped(a.width, b.width, t);
  f.wallLeft = Mathf::LerpUnclamped(a.wallLeft, b.wallLeft, t);
  f.wallRight = Mathf::LerpUnclamped(a.wallRight, b.wallRight, t);
  return f;
}

float TrackSpline::DistanceOfPoint(int index) const {
  if (pointDistance.empty()) return 0.0f;
  return pointDistance[std::clamp(index, 0, static_cast<int>(pointDistance.size()) - 1)];
}

std::vector<TrackFrame> TrackSpline::MeshFrames(float maxStep, float maxTurnDeg) const {
  std::vector<TrackFrame> out;
  if (samples.empty()) return out;
  out.push_back(samples.front());
  int count = static_cast<int>(samples.size());
  for (int k = 1; k < count; ++k) {
    const TrackFrame& f = samples[k];
    const TrackFrame& last = out.back();
    const TrackFrame& before = samples[k - 1];
    bool change = f.gap != before.gap || f.surface != before.surface || f.hover != before.hover;
    // Measured against the last frame kept, not the previous sample, so slow bends add up: at half
    // a degree per sample and a limit of 4, the ninth is kept. It must be worked out before
    // anything is pushed, as `last` refers into `out` and growth could leave it dangling.
    bool needed = k == count - 1 || change || f.distance - last.distance >= maxStep ||
                  Vec3::Angle(f.forward, last.forward) > maxTurnDeg ||
                  Vec3::Angle(f.up, last.up) > maxTurnDeg || std::abs(f.width - last.width) > 0.5f ||
                  std::abs(f.wallLeft - last.wallLeft) > 0.25f ||
                  std::abs(f.wallRight - last.wallRight) > 0.25f;
    // A change of look or a gap starts at a sample: keep the one before it too, so the stretch ends there.
    if (change && &before != &last && before.distance > last.distance) out.push_back(before);
    if (needed) out.push_back(f);
  }
  return out;
}

}  // namespace hl
