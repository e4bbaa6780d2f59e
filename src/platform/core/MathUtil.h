#pragma once
// Vectors, rotations and the interpolations the game's behaviour is written in.
//
// World axes: +X right, +Y up, +Z forward. Angles are in degrees. Euler angles apply Z, then X, then Y
// (roll, pitch, yaw), so yaw about +Y turns +Z towards +X.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hl {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;
using Color = glm::vec4;  // r, g, b, a in 0..1

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Yellow{1, 0.92f, 0.016f, 1};

// Hue, saturation and value in 0..1 (hue wraps: 0 and 1 are both red) to an opaque colour.
Color HSVToRGB(float h, float s, float v);
// Component-wise blend, t clamped to 0..1.
Color Lerp(const Color& a, const Color& b, float t);
}  // namespace Colors

namespace Vec3 {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};

Vector3 Lerp(const Vector3& a, const Vector3& b, float t);  // t clamped to 0..1
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);  // rotates direction and lerps length
Vector3 Normalized(const Vector3& v);                        // zero stays zero
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
Vector3 Project(const Vector3& v, const Vector3& onNormal);
float Angle(const Vector3& from, const Vector3& to);  // 0..180
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
float Distance(const Vector3& a, const Vector3& b);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed = 1e30f);
}  // namespace Vec3

namespace Quat {
inline const Quaternion identity{1, 0, 0, 0};

Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
Vector3 ToEuler(const Quaternion& q);  // each angle in [0, 360)
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose +Z looks along `forward` with +Y as close to `up` as it can be.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::up);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);  // clamped, shortest path
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);   // normalised, shortest path
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion Inverse(const Quaternion& q);
}  // namespace Quat

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;

float Clamp(float v, float lo, float hi);
int Clamp(int v, int lo, int hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);  // t clamped
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);  // clamped to 0..1; 0 when a == b
float LerpAngle(float a, float b, float t);    // along the shorter way round
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
float DeltaAngle(float current, float target);  // -180..180
float Repeat(float t, float length);
float PingPong(float t, float length);
float SmoothStep(float from, float to, float t);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
float Sign(float v);  // 1 for v >= 0, as the game's steering code expects
bool Approximately(float a, float b);
int RoundToInt(float v);
int FloorToInt(float v);
int CeilToInt(float v);
}  // namespace Mathf

}  // namespace hl
