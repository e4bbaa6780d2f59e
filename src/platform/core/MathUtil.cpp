/*
 * Scalar, colour, vector and quaternion helpers that keep no state of their own; the two
 * SmoothDamp forms carry their speed between calls in the caller's velocity variable. The vector
 * and rotation code builds on the scalar part for clamping and blending, and Vec3::Slerp borrows
 * Quat::AngleAxis to turn a direction. Vec3::Normalized gives zero for a very short vector instead
 * of dividing by its length, and LookRotation and FromToRotation rely on that to answer a missing
 * direction with no rotation.
 */
#include "platform/core/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace hl {

namespace Colors {
Color HSVToRGB(float h, float s, float v) {
  if (!std::isfinite(h)) h = 0.0f;  // the sector cast below must not see a NaN
  s = std::clamp(s, 0.0f, 1.0f);
  v = std::clamp(v, 0.0f, 1.0f);
  const float hue = (h - std::floor(h)) * 6.0f;  // 0..6 around the colour wheel
  // A tiny negative h can round to exactly 1 after the floor, giving hue 6; sector 5 with f = 1
  // still yields red. For h = 0.5 and s = v = 1, sector is 3 and f is 0, so the colour is (0, 1,
  // 1).
  const int sector = std::min(static_cast<int>(hue), 5);
  const float f = hue - static_cast<float>(sector);
  const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
  switch (sector) {
    case 0:
      return {v, t, p, 1.0f};
    case 1:
      return {q, v, p, 1.0f};
    case 2:
      return {p, v, t, 1.0f};
    case 3:
      return {p, q, v, 1.0f};
    case 4:
      return {t, p, v, 1.0f};
    default:
      return {v, p, q, 1.0f};
  }
}

Color Lerp(const Color& a, const Color& b, float t) { return glm::mix(a, b, std::clamp(t, 0.0f, 1.0f)); }
}  // namespace Colors

namespace Mathf {
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
// Flooring wraps negatives upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp catches
// rounding that lands just outside the range.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // Folds the repeated ramp back on itself: t = 4 with length 3 gives 3 - |4 - 3| = 2.
  return length - std::fabs(t - length);
}
float DeltaAngle(float current, float target) {
  // From 350 to 10, Repeat turns -340 into 20; from 10 to 350 it gives 340, which becomes -20
  // below. Exactly half a turn stays +180.
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}
float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // The result is not wrapped: 350 towards 10 by 5 aims at 370 and gives 355, and later steps can
  // pass 360.
  return MoveTowards(current, current + delta, maxDelta);
}
float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}
// Critically damped spring (a second-order approximation), stable for any frame time.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  // Keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates e^-x: at x = 1 it gives about 0.3683 against 0.3679.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the gap limits the speed: the spring chases a nearer point until the real target is
  // within maxChange.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float result = target + (change + temp) * exp;
  // True when the step has passed the real target from either side; landing on it and zeroing the
  // velocity prevents overshoot.
  if ((originalTarget - current > 0.0f) == (result > originalTarget)) {
    result = originalTarget;
    velocity = deltaTime > 0.0f ? (result - originalTarget) / deltaTime : 0.0f;
  }
  return result;
}
float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
bool Approximately(float a, float b) {
  // The tolerance is 8e-6 for values up to 8 in size and grows in proportion beyond that, so 1000
  // allows 0.001.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.0f);
}
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
}  // namespace Mathf

namespace Vec3 {
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
  Vector3 d = target - current;
  float len = glm::length(d);
  // The zero test matters for a negative maxDelta, where the first test alone would let a zero
  // length reach the division.
  if (len <= maxDelta || len == 0.0f) return target;
  return current + d / len * maxDelta;
}
Vector3 Normalized(const Vector3& v) {
  float len = glm::length(v);
  return len > 1e-5f ? v / len : Vector3(0.0f);
}
Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
  t = Mathf::Clamp01(t);
  float la = glm::length(a), lb = glm::length(b);
  // Too short to have a direction, so blend in a straight line.
  if (la < 1e-6f || lb < 1e-6f) return LerpUnclamped(a, b, t);
  Vector3 na = a / la, nb = b / lb;
  float angle = Angle(na, nb);
  Vector3 dir;
  if (angle < 1e-3f) {
    dir = Normalized(LerpUnclamped(na, nb, t));
  } else {
    Vector3 axis = glm::cross(na, nb);
    if (glm::length(axis) < 1e-6f) {  // opposite: pick any perpendicular axis
      // From +Z to -Z this gives +Y, so halfway the direction is +X. Up replaces right when na
      // lies nearly along right, where the cross product would vanish.
      axis = glm::cross(na, std::fabs(na.x) < 0.9f ? right : up);
    }
    dir = Quat::AngleAxis(angle * t, Normalized(axis)) * na;
  }
  return dir * Mathf::LerpUnclamped(la, lb, t);
}
Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
  float len = glm::length(v);
  return len > maxLength && len > 0.0f ? v / len * maxLength : v;
}
Vector3 Project(const Vector3& v, const Vector3& onNormal) {
  float sq = glm::dot(onNormal, onNormal);
  // onNormal may have any usable length: (3, 4, 0) on (0, 2, 0) is scaled by 8 / 4, giving (0, 4,
  // 0).
  return sq < 1e-12f ? Vector3(0.0f) : onNormal * (glm::dot(v, onNormal) / sq);
}
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }
float Angle(const Vector3& from, const Vector3& to) {
  float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine just past 1, where acos returns NaN.
  float c = Mathf::Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(c) * Mathf::Rad2Deg;
}
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  float a = Angle(from, to);
  return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -a : a;
}
float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
// Each axis is damped on its own, so maxSpeed limits each component and a diagonal move can be
// faster.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed) {
  Vector3 out;
  for (int i = 0; i < 3; ++i)
    out[i] = Mathf::SmoothDamp(current[i], target[i], velocity[i], smoothTime, deltaTime, maxSpeed);
  return out;
}
}  // namespace Vec3

namespace Quat {
Quaternion AngleAxis(float degrees, const Vector3& axis) {
  return glm::angleAxis(degrees * Mathf::Deg2Rad, Vec3::Normalized(axis));
}
Quaternion Euler(float x, float y, float z) {
  // Quaternion products apply the rightmost factor first; ToEuler depends on this exact order.
  return AngleAxis(y, Vec3::up) * AngleAxis(x, Vec3::right) * AngleAxis(z, Vec3::forward);
}
Quaternion Euler(const Vector3& d) { return Euler(d.x, d.y, d.z); }

// fmod keeps the sign, so -90 needs the added turn to become 270. Values within 1e-4 of 360 become
// 0, so noise just below zero does not read as almost a full turn.
static float Wrap360(float degrees) {
  float w = std::fmod(degrees, 360.0f);
  if (w < 0.0f) w += 360.0f;
  if (w >= 360.0f - 1e-4f) w = 0.0f;
  return w;
}

// For R = Ry * Rx * Rz: R[1][2] = -sin x, R[0][2] = sin y cos x, R[2][2] = cos y cos x,
// R[1][0] = cos x sin z, R[1][1] = cos x cos z (row, column).
Vector3 ToEuler(const Quaternion& q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  auto R = [&](int row, int col) { return m[col][row]; };
  float sx = Mathf::Clamp(-R(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  // Beyond about 89.7 degrees of pitch cos x nears zero, and with it both arguments of each atan2
  // below.
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(R(0, 2), R(2, 2));
    z = std::atan2(R(1, 0), R(1, 1));
  } else {  // looking straight up or down: fold the roll into the yaw
    y = std::atan2(-R(2, 0), R(0, 0));
    z = 0.0f;
  }
  return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = Vec3::Normalized(forward);
  // f is either unit length or zero, so 0.5 tells them apart.
  if (glm::length(f) < 0.5f) return identity;
  Vector3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) {  // forward along up: any right-angled right will do
    r = glm::cross(std::fabs(f.y) < 0.9f ? Vec3::up : Vec3::forward, f);
  }
  r = glm::normalize(r);
  Vector3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}
Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = Vec3::Normalized(from), b = Vec3::Normalized(to);
  float d = glm::dot(a, b);
  if (d > 0.999999f) return identity;
  // For opposite directions 1 + d and the cross product both vanish, so take a half turn about a
  // perpendicular axis.
  if (d < -0.999999f) {
    Vector3 axis = glm::cross(Vec3::right, a);
    if (glm::length(axis) < 1e-6f) axis = glm::cross(Vec3::up, a);
    return glm::angleAxis(Mathf::PI, glm::normalize(axis));
  }
  Vector3 axis = glm::cross(a, b);
  // This is the wanted quaternion before scaling: at 90 degrees it is (1, axis), which normalises
  // to the cosine and sine of 45 degrees.
  return glm::normalize(Quaternion(1.0f + d, axis.x, axis.y, axis.z));
}
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  // q and -q are the same rotation; flipping one keeps the blend on the shorter arc.
  Quaternion bb = glm::dot(a, b) < 0.0f ? -b : b;
  return glm::normalize(glm::slerp(a, bb, Mathf::Clamp01(t)));
}
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
  Quaternion bb = glm::dot(a, b) < 0.0f ? -b : b;
  t = Mathf::Clamp01(t);
  return glm::normalize(a * (1.0f - t) + bb * t);
}
float Angle(const Quaternion& a, const Quaternion& b) {
  float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  // acos is imprecise near 1, so turns under about 0.16 degrees count as zero.
  return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(std::min(d, 1.0f)) * Mathf::Rad2Deg;
}
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and maxDegrees 30, t is 1/3. A negative maxDegrees is clamped by Slerp
  // and stays at from.
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}
Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }
}  // namespace Quat

}  // namespace hl
