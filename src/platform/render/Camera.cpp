/*
 * Computes a camera's viewport and matrices and converts points and rays between world, viewport
 * and screen. Nothing is cached: each call reads the current fields, Transform, target size and
 * quality level. World points go through the view and projection matrices; the way back uses the
 * same field of view and aspect directly, without inverting a matrix, so both directions must be
 * changed together. Enabling and disabling a camera adds it to and removes it from the registry
 * that the static lookups read.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Display.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderTexture.h"

namespace hl {

Camera* Camera::main() {
  for (Camera* c : RenderRegistry::Get().cameras.all())
    if (c->gameObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return RenderRegistry::Get().cameras.all(); }

void Camera::AddToStack(Camera* overlay) {
  if (!overlay || overlay == this) return;
  for (const auto& r : cameraStack)
    if (r.Get() == overlay) return;
  cameraStack.emplace_back(overlay);
}

void Camera::RemoveFromStack(Camera* overlay) {
  // Also drops entries whose reference has become empty, whichever camera was asked for.
  std::erase_if(cameraStack, [overlay](const Ref<Camera>& r) { return r.Get() == overlay || !r; });
}

int Camera::targetWidth() const { return targetTexture ? targetTexture->width() : Display::width(); }
int Camera::targetHeight() const { return targetTexture ? targetTexture->height() : Display::height(); }

// The edges are clamped, not the width: x = -0.5 with width 1 leaves 0 to 0.5, or 640 of 1280
// pixels. The minimum of one pixel keeps the divisions by width and height elsewhere valid.
Vector4 Camera::pixelRect() const {
  float tw = static_cast<float>(targetWidth()), th = static_cast<float>(targetHeight());
  float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
  float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
  return {x0 * tw, y0 * th, std::max(1.0f, (x1 - x0) * tw), std::max(1.0f, (y1 - y0) * th)};
}

float Camera::aspect() const {
  Vector4 r = pixelRect();
  return r.z / r.w;
}

float Camera::effectiveFarClip() const {
  float far = farClipPlane * QualitySettings::Current().drawDistanceScale;
  // Keeps the far plane beyond the near one when the scale is small, so the projection's f - n
  // does not reach zero.
  return std::max(far, nearClipPlane + 0.01f);
}

Matrix4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  Matrix4 pose = glm::mat4_cast(t.rotation());
  pose[3] = Vector4(t.position(), 1.0f);
  return glm::inverse(pose);  // scale of the camera's object does not stretch the view
}

// Left-handed: +Z in front of the camera maps to depth; x and y keep their directions on screen.
Matrix4 Camera::projectionMatrix() const {
  float n = std::max(nearClipPlane, 1e-4f), f = effectiveFarClip();
  // The clamp keeps the tangent finite and above zero. 60 degrees gives 1 / tan(30°), about 1.73.
  float ty = 1.0f / std::tan(Mathf::Clamp(fieldOfView, 0.01f, 179.0f) * Mathf::Deg2Rad * 0.5f);
  Matrix4 p(0.0f);
  p[0][0] = ty / aspect();
  p[1][1] = ty;
  p[2][2] = (f + n) / (f - n);
  // Puts the view depth into w, so the later division gives perspective. At z = n the depth is -n
  // / n = -1, at z = f it is 1.
  p[2][3] = 1.0f;
  p[3][2] = -2.0f * f * n / (f - n);
  return p;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
  Vector4 clip = projectionMatrix() * view;
  // Avoids dividing by zero in the camera's own plane. A point behind the camera still gets x and
  // y, but mirrored, so callers should check that z is positive.
  float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  Vector3 v = WorldToViewportPoint(world);
  Vector4 r = pixelRect();
  return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

// Undoes the projection at a given depth: the viewport centre gives x = y = 0, and at 60 degrees
// the top edge at z = 10 gives y of about 5.77.
Vector3 Camera::ViewportToCamera(float vx, float vy, float z) const {
  float ty = std::tan(Mathf::Clamp(fieldOfView, 0.01f, 179.0f) * Mathf::Deg2Rad * 0.5f);
  return {(vx * 2.0f - 1.0f) * ty * aspect() * z, (vy * 2.0f - 1.0f) * ty * z, z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  Vector4 r = pixelRect();
  Vector3 local = ViewportToCamera((screen.x - r.x) / r.z, (screen.y - r.y) / r.w, screen.z);
  return transform().position() + transform().rotation() * local;
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  Vector3 local = ViewportToCamera(viewport.x, viewport.y, 1.0f);
  Quaternion q = transform().rotation();
  Vector3 dir = glm::normalize(q * local);
  // `local` was taken at depth 1, so multiplying by nearClipPlane starts the ray on the near
  // plane, not at the camera. The z of `viewport` is not used.
  return {transform().position() + q * (local * nearClipPlane), dir};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  Vector4 r = pixelRect();
  return ViewportPointToRay({(screen.x - r.x) / r.z, (screen.y - r.y) / r.w, 0.0f});
}

void Camera::OnEnable() { RenderRegistry::Get().cameras.Add(this); }
void Camera::OnDisable() { RenderRegistry::Get().cameras.Remove(this); }

}  // namespace hl
