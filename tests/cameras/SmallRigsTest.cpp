// The smaller rigs: the damped follow camera, the pivot return, the four-position chase camera, the plain
// follow camera and the turntable; and the cinematic event channel.
#include <gtest/gtest.h>

#include "CameraTestScene.h"
#include "cameras/CamController.h"
#include "cameras/CinameticEvents_SO.h"
#include "cameras/QV_Camera.h"
#include "cameras/SmoothCam.h"
#include "cameras/cameraController.h"
#include "cameras/rotate.h"
#include "platform/core/Random.h"
#include "platform/input/InputState.h"
#include "platform/render/Camera.h"

namespace hl {
namespace {

// Runs each small rig for a number of frames and compares the pose it settles into with worked-out
// positions, then checks the event channel on its own. Rigs that follow the player's car build on
// the shared camera scene, while the others need only the bare engine and a few objects. Most
// checks wait long enough for easing to die out, and some also look early to prove that the motion
// is gradual.
class SmoothCamTest : public CameraSceneTest {
 protected:
  // Three nested levels, each moved by a different feature: following places the root, looking
  // back reparents the pivot, and the shake turns the lens.
  SmoothCam* cam = nullptr;
  Transform* pivot = nullptr;
  Transform* lens = nullptr;

  void SetUp() override {
    CameraSceneTest::SetUp();
    // A fixed seed makes any random draws repeat from run to run.
    Random::InitState(3);
    GameObject* root = GameObject::Create("SmoothCam");
    pivot = &GameObject::Create("Pivot", &root->transform())->transform();
    pivot->SetLocalPosition({0.0f, -1.6f, 0.0f});
    lens = &GameObject::Create("Cam", pivot)->transform();
    lens->SetLocalEulerAngles({4.0f, 0.0f, 0.0f});
    cam = root->AddComponentWith<SmoothCam>([&](SmoothCam& s) {
      s.Pivot = pivot;
      s.Cam = lens;
    });
  }
};

TEST_F(SmoothCamTest, FollowsTheCarAtItsDistanceAndHeight) {
  car.Drive(0.0f, 10.0f);  // speed percentage 0.2
  Frames(300);
  EXPECT_EQ(cam->target, &car.object->transform());
  // The rig stands 15 m back when it is placed, then the car moves 10 m/s * 0.02 s = 0.2 m, which
  // gives -15.2. Placing the rig after the car's move would read -15 and fall outside the
  // tolerance.
  const Vector3 offset = cam->transform().position() - car.position();
  // Placed in the physics step, before the car moves on by one step (0.2 m).
  EXPECT_NEAR(offset.z, -15.2f, 0.05f);
  EXPECT_NEAR(offset.y, 5.0f, 0.01f);
  // Set-up left the pivot at z = 0, so speed has drawn it back by 0.4, while its height keeps the
  // set-up value.
  EXPECT_NEAR(pivot->localPosition().z, -0.4f, 1e-4f);
  EXPECT_NEAR(pivot->localPosition().y, -1.6f, 1e-5f);
}

TEST_F(SmoothCamTest, LookBackMovesThePivotOntoTheCarAndBack) {
  Frames(5);
  cam->BackCamera_Pressed();
  EXPECT_EQ(cam->target, nullptr);
  EXPECT_EQ(pivot->parent(), &car.object->transform());
  EXPECT_NEAR(glm::length(pivot->localPosition() - Vector3(0.0f, -0.69f, 6.52f)), 0.0f, 1e-5f);
  EXPECT_LT(Quat::Angle(pivot->localRotation(), Quat::Euler(5.306f, 180.0f, -0.02f)), 0.01f);
  // Taken after the press, because from here the rig has no target. In the next 20 frames the car
  // covers about 4 m, enough to show up any following.
  const Vector3 rigBefore = cam->transform().position();
  car.Drive(0.0f, 10.0f);
  Frames(20);
  EXPECT_EQ(cam->transform().position(), rigBefore);  // no target: the rig waits
  cam->BackCamera_Relesed();
  EXPECT_EQ(pivot->parent(), &cam->transform());
  // Exact equality, since the pivot's original local position is put back at once and not eased
  // towards.
  EXPECT_EQ(pivot->localPosition(), Vector3(0.0f, -1.6f, 0.0f));
  EXPECT_EQ(cam->target, &car.object->transform());
}

TEST_F(SmoothCamTest, ShakeRunsForItsDurationThenRestoresTheCamera) {
  Frames(1);
  // One frame has already run, so this is the lens at rest in a started rig, including its 4
  // degree pitch.
  const Quaternion saved = lens->localRotation();
  cam->StartShake(0.5f, 3.0f);
  float largest = 0.0f;
  // 20 frames are 0.4 s, inside the 0.5 s shake. The largest swing is kept because a single frame
  // may happen to lie close to rest. The 10 frames after the loop bring the total to 0.6 s, past
  // the end.
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    largest = std::max(largest, Quat::Angle(lens->localRotation(), saved));
  }
  EXPECT_GT(largest, 0.5f);
  EXPECT_LT(largest, 10.0f);
  Frames(10);
  EXPECT_LT(Quat::Angle(lens->localRotation(), saved), 1e-3f);
}

class PivotReturnTest : public EngineTest {};

TEST_F(PivotReturnTest, GlidesToRestOnlyOnceAsked) {
  GameObject* root = GameObject::Create("QV");
  Transform* pivot = &GameObject::Create("Pivot", &root->transform())->transform();
  pivot->SetLocalPosition({1.0f, 2.0f, 3.0f});
  pivot->SetLocalEulerAngles({0.0f, 40.0f, 0.0f});
  QV_Camera* qv = root->AddComponentWith<QV_Camera>([&](QV_Camera& q) { q.pivot = pivot; });
  // More than half a second without a request: the pivot must not drift home by itself.
  Frames(30);
  EXPECT_EQ(pivot->localPosition(), Vector3(1.0f, 2.0f, 3.0f));
  qv->CameraToNormalPosition();
  Frames(5);
  // The pivot began about 3.7 m from rest, so after 0.1 s a distance above 1 rules out a jump.
  EXPECT_GT(glm::length(pivot->localPosition()), 1.0f);  // gliding, not jumping
  Frames(300);
  EXPECT_LT(glm::length(pivot->localPosition()), 1e-3f);
  EXPECT_LT(Quat::Angle(pivot->localRotation(), Quat::identity), 0.01f);
}

class ChaseCameraTest : public CameraSceneTest {
 protected:
  cameraController* chase = nullptr;
  Camera* camera = nullptr;

  void SetUp() override {
    CameraSceneTest::SetUp();
    // The test never hands this child to the chase camera. It sits 1 m above the car's origin and
    // exists before the camera is added.
    GameObject::Create("focus", &car.object->transform())->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    GameObject* camObject = GameObject::Create("ChaseCamera");
    camera = camObject->AddComponent<Camera>();
    chase = camObject->AddComponent<cameraController>();
  }
  // Down and up each get a frame of their own, so the press and the release are both seen at the
  // given frame length.
  void Press(KeyCode key, float dt) {
    InputState::KeyEvent(key, true);
    Frames(1, dt);
    InputState::KeyEvent(key, false);
    Frames(1, dt);
  }
};

TEST_F(ChaseCameraTest, SettlesAtTheChosenPositionBehindTheFocus) {
  Frames(300);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 68.0f);
  EXPECT_NEAR(glm::length(chase->transform().position() - Vector3(0.0f, 1.5f, -7.5f)), 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(chase->smoothTime, 0.9f);
}

TEST_F(ChaseCameraTest, SpeedPushesTheCameraForwardAndLoosensTheSmoothing) {
  car.controller->speed = 100.0f;
  Frames(300);
  EXPECT_NEAR(chase->smoothTime, 0.65f, 1e-5f);
  // At rest the camera settles at z = -7.5, so this asks for more than 0.2 m of forward shift.
  EXPECT_GT(chase->transform().position().z, -7.5f + 0.2f);
}

// With physics steps of 0.02 s, a key read there could be missed in a 0.01 s frame and counted
// more than once in a 0.05 s frame, which holds 2.5 steps on average.
TEST_F(ChaseCameraTest, TabStepsOnePositionPerPressWhateverTheFrameRate) {
  // At 100 frames a second some frames run no physics step; at 20 a second each runs two or three.
  for (float dt : {0.01f, 0.05f}) {
    // Both passes start from the same position, so the expected order 2, 3, 0, 1 covers the wrap
    // each time.
    chase->index = 1;
    for (int expected : {2, 3, 0, 1}) {
      Press(KeyCode::Tab, dt);
      EXPECT_EQ(chase->index, expected) << dt;
    }
  }
}

TEST_F(ChaseCameraTest, DriverViewTakesTheDriverPointsPose) {
  GameObject* seat = GameObject::Create("Driver", &car.object->transform());
  seat->transform().SetLocalPosition({0.3f, 1.1f, 0.2f});
  chase->hasDriver = true;
  chase->driverPoint = &seat->transform();
  chase->index = cameraController::kDriverView;
  Frames(3);
  EXPECT_NEAR(glm::length(chase->transform().position() - seat->transform().position()), 0.0f, 1e-5f);
  // Comes to 77.6, a fifth of the way from 80 to 68.
  EXPECT_NEAR(camera->fieldOfView, 80.0f + (68.0f - 80.0f) * 0.2f, 1e-4f);
}

TEST_F(ChaseCameraTest, WithoutADriverTheLastPositionHoldsStill) {
  Frames(10);
  chase->index = cameraController::kDriverView;
  const Vector3 held = chase->transform().position();
  // The car travels about 6 m in these 30 frames, so a camera that still followed would have
  // moved.
  car.Drive(0.0f, 10.0f);
  Frames(30);
  EXPECT_EQ(chase->transform().position(), held);
}

TEST_F(ChaseCameraTest, AnOutOfRangeStartIndexFallsBackToTheSecondPosition) {
  GameObject* other = GameObject::Create("Other");
  other->AddComponent<Camera>();
  // The bad index is set while the component is being added, and the valid positions are 0 to 3.
  // The frame that follows gives the camera the chance to correct it.
  cameraController* bad = other->AddComponentWith<cameraController>([](cameraController& c) { c.index = 7; });
  Frames(1);
  EXPECT_EQ(bad->index, 1);
}

class FollowCameraTest : public EngineTest {};

TEST_F(FollowCameraTest, ApproachesTheOffsetAndLooksAtItsPoint) {
  GameObject* target = GameObject::Create("Target");
  target->transform().SetPosition({10.0f, 0.0f, 0.0f});
  GameObject* look = GameObject::Create("Look");
  look->transform().SetPosition({10.0f, 0.0f, 5.0f});
  CamController* follow =
      GameObject::Create("Follow")->AddComponentWith<CamController>([&](CamController& c) {
        c.FollowTarget = &target->transform();
        c.LookAtPosition = &look->transform();
        c.Distance_y = 2.0f;
        c.Distance_z = -5.0f;
        c.FollowSmoothness = 5.0f;
      });
  Frames(2);
  EXPECT_LT(follow->transform().position().x, 5.0f);  // eased, not snapped
  Frames(300);
  const Vector3 pos = follow->transform().position();
  EXPECT_NEAR(glm::length(pos - Vector3(10.0f, 2.0f, -5.0f)), 0.0f, 1e-3f);
  // Both vectors have unit length, so a dot product of 1 means that the camera faces the look
  // point, which is a separate object from the one it follows.
  EXPECT_NEAR(glm::dot(follow->transform().forward(), glm::normalize(look->transform().position() - pos)),
              1.0f, 1e-5f);
}

class TurntableTest : public EngineTest {};

TEST_F(TurntableTest, TurnsAFixedStepEachFrame) {
  GameObject* stand = GameObject::Create("Stand");
  stand->transform().SetLocalEulerAngles({0.0f, 0.0f, 20.0f});  // tilted: the turn is about its own up
  stand->AddComponent<rotate>();
  const Vector3 up = stand->transform().up();
  Frames(100);
  // 30 degrees over 100 frames is 0.3 degrees a frame.
  EXPECT_NEAR(Quat::Angle(stand->transform().rotation(), Quat::Euler(0.0f, 0.0f, 20.0f)), 30.0f, 0.01f);
  // A turn about the world's up would swing the tilted axis round; a turn about its own leaves it
  // where it was.
  EXPECT_NEAR(glm::dot(stand->transform().up(), up), 1.0f, 1e-5f);
}

struct Listener {
  int raised = 0;
  void OnRaised() { ++raised; }
};

TEST(CinematicEventsTest, RaisesOnlyToListenersAndWithoutOneDoesNothing) {
  CinameticEvents_SO events;
  events.OnRaiseCinematicCamera_Event();  // nobody listens yet
  Listener a;
  events.cinematicCameraEvent.Add(&a, &Listener::OnRaised);
  events.OnRaiseCinematicCamera_Event();
  events.OnRaiseCinematicCamera_Event();
  // Two, not three: the raise made before the listener was added is not kept for it.
  EXPECT_EQ(a.raised, 2);
  // Removal takes the same object and method pair that was added.
  events.cinematicCameraEvent.Remove(&a, &Listener::OnRaised);
  events.OnRaiseCinematicCamera_Event();
  EXPECT_EQ(a.raised, 2);
}

}  // namespace
}  // namespace hl
