/*
 * Checks the camera's mapping between world, screen and clip space, then how the main camera is
 * chosen and how quality shortens the view. Screen points carry pixels from the bottom-left in x
 * and y and the distance along the view axis in z. The expected pixels of tests that set no size
 * assume a 1280 x 720 display; a target texture replaces that size.
 */
#include <cmath>

#include "RenderFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"

namespace hl {
namespace {

// The camera stays at its object's starting pose, which the tests rely on to look along +Z from
// the origin.
Camera* MakeCamera(const char* name = "cam") {
  GameObject* go = GameObject::Create(name);
  return go->AddComponent<Camera>();
}

TEST_F(RenderTest, CameraLooksDownPlusZWithXRightAndYUp) {
  Camera* cam = MakeCamera();
  ExpectNear3(cam->WorldToScreenPoint({0, 0, 10}), {640, 360, 10});
  Vector3 right = cam->WorldToScreenPoint({1, 0, 10});
  Vector3 up = cam->WorldToScreenPoint({0, 1, 10});
  EXPECT_GT(right.x, 640.0f);
  EXPECT_NEAR(right.y, 360.0f, 1e-3f);
  EXPECT_GT(up.y, 360.0f);  // screen y grows upwards from the bottom-left corner
  EXPECT_NEAR(up.x, 640.0f, 1e-3f);
  EXPECT_LT(cam->WorldToScreenPoint({0, 0, -10}).z, 0.0f);  // behind the camera

  // A yaw of 90 degrees turns the view to +X; what was to its right is now -Z.
  cam->transform().SetRotation(Quat::Euler(0, 90, 0));
  ExpectNear3(cam->WorldToScreenPoint({10, 0, 0}), {640, 360, 10});
  EXPECT_GT(cam->WorldToScreenPoint({10, 0, -1}).x, 640.0f);
}

TEST_F(RenderTest, VerticalFieldOfViewHoldsAtAnyAspectRatio) {
  Camera* cam = MakeCamera();
  cam->fieldOfView = 60.0f;
  // Half of the 60 degree angle, at depth 10: tan(30°) × 10 is about 5.77 up, exactly on the top
  // edge whatever the width.
  Vector3 topEdge{0, std::tan(30.0f * Mathf::Deg2Rad) * 10.0f, 10.0f};
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}, std::pair{2000, 500}}) {
    Display::SetSize(w, h);
    EXPECT_NEAR(cam->WorldToScreenPoint(topEdge).y, static_cast<float>(h), 1e-2f) << w << "x" << h;
    // The sideways reach is the vertical one times the aspect: at 2000 x 500 that is 5.77 × 4,
    // about 23.1, and at 720 x 1280 only about 3.25.
    Vector3 sideEdge{std::tan(30.0f * Mathf::Deg2Rad) * 10.0f * cam->aspect(), 0.0f, 10.0f};
    EXPECT_NEAR(cam->WorldToScreenPoint(sideEdge).x, static_cast<float>(w), 1e-2f) << w << "x" << h;
  }
}

TEST_F(RenderTest, ScreenPointsRoundTripThroughTheWorldAndRays) {
  Camera* cam = MakeCamera();
  cam->transform().SetPosition({3, 2, -5});
  cam->transform().SetRotation(Quat::Euler(20, -35, 10));
  cam->fieldOfView = 70.0f;
  cam->rect = {0.25f, 0.1f, 0.5f, 0.8f};  // a viewport inside the screen
  // Each depth must lie beyond the near plane. The rays start on that plane, so a nearer point
  // would be behind the origin and turn toWorld round.
  const Vector3 points[] = {{640, 360, 5}, {330, 80, 1}, {955, 650, 250}, {400, 600, 0.5f}};
  for (const Vector3& s : points) {
    Vector3 world = cam->ScreenToWorldPoint(s);
    ExpectNear3(cam->WorldToScreenPoint(world), s, 2e-2f);
    Ray ray = cam->ScreenPointToRay(s);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    Vector3 toWorld = Vec3::Normalized(world - ray.origin);
    EXPECT_GT(glm::dot(toWorld, ray.direction), 0.99999f) << s.x << "," << s.y;
    EXPECT_NEAR(cam->WorldToScreenPoint(ray.origin).z, cam->nearClipPlane, 1e-3f);
  }
  // The rectangle is x, y, width, height, so r.w is the height: 0.8 × 720 = 576, and x is 0.25 ×
  // 1280 = 320.
  Vector4 r = cam->pixelRect();
  EXPECT_FLOAT_EQ(r.x, 320.0f);
  EXPECT_FLOAT_EQ(r.w, 576.0f);
}

TEST_F(RenderTest, ProjectionMapsNearAndFarToTheDepthRange) {
  Camera* cam = MakeCamera();
  cam->nearClipPlane = 0.5f;
  cam->farClipPlane = 700.0f;
  Matrix4 p = cam->projectionMatrix();
  // View space points forward along +Z here, so both distances are positive. Dividing by w gives
  // OpenGL's depth range of -1 to 1.
  Vector4 n = p * Vector4(0, 0, 0.5f, 1), f = p * Vector4(0, 0, 700.0f, 1);
  EXPECT_NEAR(n.z / n.w, -1.0f, 1e-4f);
  EXPECT_NEAR(f.z / f.w, 1.0f, 1e-4f);
}

TEST_F(RenderTest, RenderTextureTargetGivesTheCameraItsSize) {
  Camera* cam = MakeCamera();
  cam->targetTexture = std::make_shared<RenderTexture>(256, 128);
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
  ExpectNear3(cam->WorldToScreenPoint({0, 0, 4}), {128, 64, 4});
}

TEST_F(RenderTest, MainCameraIsTheEnabledOneTaggedMainCamera) {
  Camera* other = MakeCamera("other");
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* cam = MakeCamera("main");
  cam->gameObject()->tag = "MainCamera";
  EXPECT_EQ(Camera::main(), cam);
  cam->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  cam->SetEnabled(true);
  // Switching off an untagged camera leaves the main one alone; it also prepares the last check,
  // where both objects are inactive and the list must be empty.
  other->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), cam);
  cam->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_TRUE(Camera::allCameras().empty());
}

TEST_F(RenderTest, QualityLevelScalesTheDrawDistance) {
  Camera* cam = MakeCamera();
  cam->farClipPlane = 600.0f;
  EXPECT_FLOAT_EQ(cam->effectiveFarClip(), 600.0f);
  QualitySettings::SetQualityLevel(0);
  EXPECT_FLOAT_EQ(cam->effectiveFarClip(), 450.0f);
  Matrix4 p = cam->projectionMatrix();
  // Level 0 keeps three quarters of the distance, 600 × 0.75 = 450. That point landing on depth 1
  // shows that the projection uses the shortened distance, not farClipPlane itself.
  Vector4 f = p * Vector4(0, 0, 450.0f, 1);
  EXPECT_NEAR(f.z / f.w, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace hl
