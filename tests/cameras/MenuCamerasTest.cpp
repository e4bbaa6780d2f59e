// The menu's camera helpers: the fly-by that drifts through its points, the glide into a named angle and the
// garage orbit's pitch limits.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "cameras/Camera_Animation.h"
#include "cameras/DragMouseOrbit.h"
#include "cameras/MainMenuCameraControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenSystem.h"

namespace hl {
namespace {

class MenuCameras : public EngineTest {
 protected:
  void SetUp() override { engine.AddSystem<TweenSystem>(); }
  Transform* Point(const Vector3& at) {
    Transform* t = &GameObject::Create("Point")->transform();
    t->SetPosition(at);
    return t;
  }
};

TEST_F(MenuCameras, FlyByStopsWhenDisabledAndGoesOnFromItsPointWhenEnabledAgain) {
  GameObject* cam = GameObject::Create("FlyBy");
  cam->SetActive(false);
  auto* flyBy = cam->AddComponent<Camera_Animation>();
  flyBy->cinematicPos = {Point({100, 0, 0}), Point({0, 0, 100}), Point({-100, 0, 0})};
  cam->SetActive(true);
  Frames(110);  // 2.2 s: glides toward points 0, 1 and 2 have started
  EXPECT_EQ(flyBy->i, 2);
  const Vector3 drifted = cam->transform().position();
  EXPECT_GT(glm::length(drifted), 1.0f);

  flyBy->SetEnabled(false);
  Frames(100);
  EXPECT_EQ(cam->transform().position(), drifted) << "no drift while disabled";
  EXPECT_EQ(flyBy->i, 2);

  flyBy->SetEnabled(true);
  Frames(45);  // the first glide after a re-enable waits a second
  EXPECT_EQ(cam->transform().position(), drifted);
  Frames(15);
  EXPECT_LT(cam->transform().position().x, drifted.x) << "heading for point 2, not back to point 0";
  Frames(50);
  EXPECT_EQ(flyBy->i, 0) << "wrapped after the last point";
}

TEST_F(MenuCameras, GlidesIntoTheNewAngleForFiveSeconds) {
  auto* control = GameObject::Create("MenuCamera")->AddComponent<MainMenuCameraControl>();
  control->CamShiftSpeed = 2.0f;
  Transform* cam = &GameObject::Create("Camera")->transform();
  cam->SetPosition({0, 2, -5});
  control->MainCam = cam;
  control->CamAngles = {{MMCamAngles::Default, Point({0, 2, -5})}, {MMCamAngles::Back, Point({0, 3, 6})}};
  control->ChangeCamera(MMCamAngles::Back);
  EXPECT_EQ(cam->parent(), control->CamAngles[1].Position);
  EXPECT_NEAR(glm::length(cam->position() - Vector3(0, 2, -5)), 0.0f, 1e-4f) << "it starts where it was";
  Frames(50);  // 1 s: on its way
  const float halfway = glm::length(cam->localPosition());
  EXPECT_GT(halfway, 0.1f);
  EXPECT_LT(halfway, 11.0f);
  Frames(210);  // just past 5 s in all: there
  EXPECT_LT(glm::length(cam->localPosition()), 0.01f);
  cam->SetLocalPosition({1, 0, 0});
  Frames(10);
  EXPECT_EQ(cam->localPosition(), Vector3(1, 0, 0)) << "the glide is over";

  control->ChangeCamera(MMCamAngles::Up);  // no such angle authored: nothing moves
  EXPECT_EQ(cam->parent(), control->CamAngles[1].Position);
}

TEST_F(MenuCameras, OrbitKeepsItsPitchWithinTheLimitsAndLosesItsMomentum) {
  auto* orbit = GameObject::Create("Pivot")->AddComponent<DragMouseOrbit>();
  Frames(1);
  orbit->velocityY = -50.0f;  // a hard upward fling
  Frames(1);
  EXPECT_FLOAT_EQ(orbit->rotationXAxis, 0.0f) << "no target: no orbit";
  orbit->target = &GameObject::Create("Car")->transform();
  Frames(10);
  EXPECT_FLOAT_EQ(orbit->rotationXAxis, 90.0f);
  EXPECT_LT(std::abs(orbit->velocityY), 50.0f * 0.7f);
  orbit->velocityY = 500.0f;
  Frames(2);
  EXPECT_FLOAT_EQ(orbit->rotationXAxis, -90.0f);
}

}  // namespace
}  // namespace hl
