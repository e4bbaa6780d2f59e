/*
 * Puts a kinematic camera rig behind the test car and checks its framings, field of view, trailing
 * distance, roll and pivot poses. Set-up nests the camera under a pivot under the rig, then runs
 * one frame so that the switcher has started, found the car and taken its first framing before a
 * test begins. Tests then drive the car or call the switcher directly and read the rig once it has
 * settled.
 */
#include <gtest/gtest.h>

#include "CameraTestScene.h"
#include "cameras/camSwitcher.h"
#include "platform/input/InputState.h"
#include "platform/render/Camera.h"

namespace hl {
namespace {

class CamSwitcherTest : public CameraSceneTest {
 protected:
  camSwitcher* cams = nullptr;
  Camera* camera = nullptr;
  Transform* pivot = nullptr;
  Rigidbody* rigBody = nullptr;

  void SetUp() override {
    CameraSceneTest::SetUp();
    GameObject* root = GameObject::Create("SwitcherRig");
    root->transform().SetPosition({0.0f, 1.0f, -3.0f});
    pivot = &GameObject::Create("Pivot", &root->transform())->transform();
    camera = GameObject::Create("BackCamera", pivot)->AddComponent<Camera>();
    // The body is kinematic and free of gravity, so physics does not pull the rig away from where
    // the switcher puts it.
    rigBody = root->AddComponentWith<Rigidbody>([](Rigidbody& rb) {
      rb.useGravity = false;
      rb.SetIsKinematic(true);
    });
    cams = root->AddComponentWith<camSwitcher>([&](camSwitcher& s) {
      s.backCamera = camera;
      s.Pivot = pivot;
      // Each pair is a distance and a height.
      s.camPos = {{3.0f, 1.0f}, {4.0f, 2.0f}, {2.0f, 0.5f}};
      s.finishPivot_Pos = {0.0f, 2.0f, -1.0f};
      s.finishPivot_Rot = {20.0f, 0.0f, 0.0f};
    });
    Frames(1);  // Start
  }
};

TEST_F(CamSwitcherTest, StartsOnTheFirstFramingAndFollowsThePlayersCar) {
  EXPECT_EQ(cams->cameraTarget, &car.object->transform());
  EXPECT_FLOAT_EQ(cams->startDistance, 3.0f);
  EXPECT_FLOAT_EQ(cams->height, 1.0f);
  EXPECT_FLOAT_EQ(cams->dist_Fraction, 0.2f);
  EXPECT_EQ(rigBody->constraints() & RigidbodyConstraints::FreezeRotation,
            RigidbodyConstraints::FreezeRotation);
}

TEST_F(CamSwitcherTest, ChangeCamCyclesTheFramingsAndWraps) {
  struct Step {
    int index;
    float start, height, fraction;
  };
  // The fraction is what brings the distance to 3.2: 3.2 - 4 = -0.8, 3.2 - 2 = 1.2 and 3.2 - 3 =
  // 0.2. The fourth step repeats the first to show that the cycle goes on after the wrap.
  const Step steps[] = {
      {1, 4.0f, 2.0f, -0.8f}, {2, 2.0f, 0.5f, 1.2f}, {0, 3.0f, 1.0f, 0.2f}, {1, 4.0f, 2.0f, -0.8f}};
  for (const Step& s : steps) {
    cams->ChangeCam();
    EXPECT_EQ(cams->camPosIndex, s.index);
    EXPECT_FLOAT_EQ(cams->startDistance, s.start);
    EXPECT_FLOAT_EQ(cams->height, s.height);
    EXPECT_NEAR(cams->dist_Fraction, s.fraction, 1e-5f);
  }
}

TEST_F(CamSwitcherTest, TheCKeySwitchesOneFramingPerPress) {
  for (int expected : {1, 2, 0}) {
    InputState::KeyEvent(KeyCode::C, true);
    Frames(1);
    InputState::KeyEvent(KeyCode::C, false);
    // Extra frames after the release would reveal a second switch from the same press.
    Frames(3);
    EXPECT_EQ(cams->camPosIndex, expected);
  }
}

TEST_F(CamSwitcherTest, ViewWidensAtSpeedOnTheGroundUpToItsLimit) {
  camera->fieldOfView = 60.0f;
  car.Drive(0.0f, 50.0f);  // speed percentage 1
  Frames(50);
  EXPECT_GT(camera->fieldOfView, 65.0f);
  Frames(500);
  // The limit is approached from below: after 11 s in all the view is within half a degree of 85
  // but not over it.
  EXPECT_LE(camera->fieldOfView, 85.0f);
  EXPECT_GT(camera->fieldOfView, 84.5f);
}

TEST_F(CamSwitcherTest, ViewRelaxesToSixtyAtRestOrInTheAir) {
  for (bool onGround : {true, false}) {
    camera->fieldOfView = 80.0f;
    // The airborne pass keeps full speed, so being off the ground alone must be enough to relax
    // the view.
    car.Drive(0.0f, onGround ? 0.0f : 50.0f);
    car.controller->isOnGround = onGround;
    Frames(250);
    EXPECT_NEAR(camera->fieldOfView, 60.0f, 0.21f) << onGround;
  }
}

TEST_F(CamSwitcherTest, TrailsFartherAtSpeedBehindTheCarsHeading) {
  car.Drive(90.0f, 50.0f);
  Frames(400);
  EXPECT_NEAR(cams->CurrentDistance(), 3.2f, 1e-3f);  // startDistance + the whole fraction
  const Vector3 offset = cams->transform().position() - car.position();
  // Heading 90 faces +x, so behind is -x. At 50 m/s one physics step is 1 m, so the tolerance
  // leaves no room for a lag of one step.
  EXPECT_NEAR(offset.x, -3.2f, 0.05f);
  EXPECT_NEAR(offset.y, 1.0f, 0.01f);
  EXPECT_NEAR(cams->transform().eulerAngles().x, 10.0f, 0.01f);  // pitch of ten per unit of height
}

TEST_F(CamSwitcherTest, RollFollowsATenthOfTheCarsRoll) {
  struct Case {
    float carRoll, rigRoll;
  };
  // A level car keeps the last roll.
  for (const Case c : {Case{30.0f, 3.0f}, Case{-30.0f, -3.0f}, Case{0.0f, -3.0f}}) {
    car.body->SetRotation(Quat::Euler(0.0f, 0.0f, c.carRoll));
    Frames(2);
    // The signed difference turns an angle read as 357 into -3. The order of the cases matters, as
    // the level car inherits the roll of the case before it.
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, cams->transform().eulerAngles().z), c.rigRoll, 1e-3f) << c.carRoll;
  }
}

TEST_F(CamSwitcherTest, PivotOperations) {
  // Called twice to show that the pitch is set and not added up: 20, not 40.
  cams->FallCamFeature();
  cams->FallCamFeature();
  EXPECT_NEAR(pivot->localEulerAngles().x, 20.0f, 1e-3f);
  cams->ResetCameraPivot();
  EXPECT_EQ(pivot->localPosition(), Vec3::zero);
  EXPECT_LT(Quat::Angle(pivot->localRotation(), Quat::identity), 1e-3f);
  cams->SetCameraPostionOnComplete();
  EXPECT_EQ(pivot->localPosition(), Vector3(0.0f, 2.0f, -1.0f));
  EXPECT_NEAR(pivot->localEulerAngles().x, 20.0f, 1e-3f);
}

TEST_F(CamSwitcherTest, StopsWhenTheCarIsReleased) {
  Destroy(car.object);
  Frames(1);
  // Recorded one frame after the destruction, once the rig has had time to lose its target.
  const Vector3 last = cams->transform().position();
  Frames(5);
  EXPECT_EQ(cams->cameraTarget, nullptr);
  EXPECT_EQ(cams->transform().position(), last);
}

}  // namespace
}  // namespace hl
