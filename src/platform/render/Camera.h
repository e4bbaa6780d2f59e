#pragma once
// A view into the world. The camera looks along its object's +Z with +X to the right of the picture and +Y
// up; the field of view is vertical, in degrees, and is kept at any aspect ratio (a wider window sees more to
// the sides, not less above and below).
//
// Screen points are in pixels of the camera's target (the window, or its RenderTexture) with the origin at
// the bottom-left; z of a screen point is the distance in front of the camera along its forward axis.
//
// Base cameras draw in `depth` order, those with a target texture before those drawing to the screen. An
// overlay camera draws only as part of a base camera's `cameraStack`, over that camera's picture, clearing
// depth only.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Object.h"
#include "platform/render/Ray.h"
#include "platform/ui/Rect.h"

namespace hl {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class CameraRenderType { Base = 0, Overlay = 1 };

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  float depth = 0.0f;
  Rect rect{0, 0, 1, 1};                         // viewport, as fractions of the target
  std::shared_ptr<RenderTexture> targetTexture;  // none: the screen
  int cullingMask = ~0;                          // layers drawn
  CameraRenderType renderType = CameraRenderType::Base;
  std::vector<Ref<Camera>> cameraStack;

  // The first enabled camera tagged "MainCamera", or nullptr.
  static Camera* main();
  // Enabled cameras of the scene, in the order they were enabled.
  static const std::vector<Camera*>& allCameras();

  void AddToStack(Camera* overlay);
  void RemoveFromStack(Camera* overlay);

  // Size of what it draws into and its viewport in pixels (x, y, width, height).
  int targetWidth() const;
  int targetHeight() const;
  Vector4 pixelRect() const;
  float aspect() const;
  // The far plane actually drawn to: farClipPlane scaled by the quality level's draw distance.
  float effectiveFarClip() const;

  Matrix4 worldToCameraMatrix() const;  // the view: camera at the origin looking down +Z
  Matrix4 projectionMatrix() const;     // to OpenGL clip space, depth -1 at the near plane
  Matrix4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;  // 0..1 across the viewport
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector3 ViewportToCamera(float vx, float vy, float z) const;
};

}  // namespace hl
