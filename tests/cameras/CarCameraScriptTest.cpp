#include <gtest/gtest.h>

#include "CameraTestScene.h"
#include "cameras/CarCameraScript.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/input/InputState.h"
#include "platform/render/Camera.h"

namespace hl {
namespace {

// Extends the shared car scene with a three-level rig: root, then horizon pivot, then shake pivot
// carrying the camera. Following, leaning and shaking land on separate transforms, so a test can
// check one without the others disturbing its local values.
class CarCameraTest : public CameraSceneTest {
 protected:
  CarCameraScript* rig = nullptr;
  Transform* horizon = nullptr;
  Transform* shake = nullptr;
  Camera* camera = nullptr;

  void SetUp() override {
    // The base set-up must come first: it creates the car and the GameManager that the last line
    // here hands the rig to.
    CameraSceneTest::SetUp();
    // A fixed seed keeps random draws the same from run to run, so the shake limits are tested on
    // repeatable values.
    Random::InitState(7);
    globalData.Quality = QualitySetting::Medium;
    GameObject* root = GameObject::Create("CameraRig");
    horizon = &GameObject::Create("Horizon", &root->transform())->transform();
    shake = &GameObject::Create("Shake", horizon)->transform();
    camera = shake->gameObject()->AddComponent<Camera>();
    rig = root->AddComponentWith<CarCameraScript>([&](CarCameraScript& r) {
      r.Camk = camera;
      r.HorizonPivot = horizon;
      r.ShakeTransform = shake;
      r.HorizonRotation = 10.0f;
      r.HorizonPosition = 0.5f;
      // Differs from the 1.0 that CamStart puts in its place, so tests can tell the saved speed
      // from the temporary one.
      r.HorizonSpeed = 3.0f;
      r.globalManager = &globalData;
    });
    gm->_camera_Parent = rig;
  }

  // As the race rules do it: the rig goes to the player's spawn point, then binds to the car.
  void StartAt(const Vector3& spawn) {
    rig->transform().SetPosition(spawn);
    rig->CamStart();
  }
  Vector3 RigPos() const { return rig->transform().position(); }
  float RigYaw() const { return rig->transform().eulerAngles().y; }
  // Turns seconds into 0.02 s steps. The added 0.5 rounds to the nearest frame, so 0.16 s gives 8
  // frames even if the division lands just under 8.
  float FrameSeconds(float seconds) {
    Frames(static_cast<int>(seconds / 0.02f + 0.5f));
    return seconds;
  }
};

TEST_F(CarCameraTest, DoesNothingUntilBound) {
  rig->transform().SetPosition({3.0f, 2.0f, 1.0f});
  camera->fieldOfView = 45.0f;
  // In the 50 frames below the car travels about 30 m, so an unbound rig that followed anyway
  // would be plainly displaced.
  car.Drive(0.0f, 30.0f);
  Frames(50);
  EXPECT_EQ(RigPos(), Vector3(3.0f, 2.0f, 1.0f));
  EXPECT_FLOAT_EQ(camera->fieldOfView, 45.0f);
  EXPECT_EQ(rig->car, nullptr);
}

TEST_F(CarCameraTest, CamStartBindsTheCarAndEasesInFromTheSpawnPoint) {
  globalData.Quality = QualitySetting::Medium;
  StartAt({0.0f, 0.0f, -10.0f});
  EXPECT_EQ(rig->car, &car.object->transform());
  EXPECT_EQ(rig->_rig, car.body);
  EXPECT_FLOAT_EQ(rig->distance, 6.4f);
  EXPECT_FLOAT_EQ(rig->ODistance, 6.4f);
  EXPECT_FLOAT_EQ(rig->distanceGravity, 1.0f);
  EXPECT_FLOAT_EQ(rig->temp_horizonSpeed, 3.0f);
  EXPECT_FLOAT_EQ(rig->HorizonSpeed, 1.0f);
  EXPECT_TRUE(rig->GameStarted);
  EXPECT_FLOAT_EQ(camera->farClipPlane, 1000.0f);
  // One frame closes the gap from 10 behind to 6.4, while the height stays under 0.2 of the 1.4 it
  // finally settles at.
  Frames(1);
  // The trailing distance holds from the first frame; the height climbs from the spawn point gradually.
  EXPECT_NEAR(HorizontalDistance(RigPos(), car.position()), 6.4f, 1e-3f);
  EXPECT_GT(RigPos().y, 0.0f);
  EXPECT_LT(RigPos().y, 0.2f);
}

TEST_F(CarCameraTest, CamStartOnLowQualityShortensTheFarClip) {
  globalData.Quality = QualitySetting::Low;
  StartAt(Vec3::zero);
  EXPECT_FLOAT_EQ(camera->farClipPlane, 500.0f);
}

TEST_F(CarCameraTest, CamStartWithoutACarWarnsAndStaysPut) {
  gm->PlayerCar = nullptr;
  // Clearing first means the last message read below can only come from this start.
  Debug::ClearDiagnostics();
  StartAt({1.0f, 1.0f, 1.0f});
  ASSERT_FALSE(Debug::Diagnostics().empty());
  EXPECT_NE(Debug::Diagnostics().back().find("CarCameraScript"), std::string::npos);
  Frames(20);
  EXPECT_EQ(RigPos(), Vector3(1.0f, 1.0f, 1.0f));
}

TEST_F(CarCameraTest, SettlesBehindAndAboveTheCarWithDampedYaw) {
  StartAt({0.0f, 0.0f, -6.4f});
  car.Drive(90.0f, 10.0f);  // turned to +X and driving
  Frames(3);
  EXPECT_GT(RigYaw(), 1.0f);
  EXPECT_LT(RigYaw(), 45.0f);  // still swinging round
  // With the 3 frames above this makes 5.06 s at 10 m/s, about 50 m of travel. Facing +X, a
  // trailing distance of 6.4 shows up as an x offset of -6.4.
  FrameSeconds(5.0f);
  const Vector3 offset = RigPos() - car.position();
  EXPECT_NEAR(offset.x, -6.4f, 0.02f);
  EXPECT_NEAR(offset.z, 0.0f, 0.02f);
  EXPECT_NEAR(offset.y, 1.4f, 0.01f);
  EXPECT_GT(car.position().x, 40.0f);  // the car did drive away; the rig kept up
  // A dot product of 1 means the rig's forward axis points straight at the car's position,
  // downward tilt included.
  const Vector3 toCar = glm::normalize(car.position() - RigPos());
  EXPECT_NEAR(glm::dot(rig->transform().forward(), toCar), 1.0f, 1e-4f);
}

TEST_F(CarCameraTest, ReversingSwingsTheRigToLookAlongTheTravel) {
  struct Case {
    float forwardVelocity;
    bool inFront;
  };
  // The middle case creeps backwards at 0.05, too slowly to count as reversing, so the rig must
  // stay behind.
  for (const Case c : {Case{-5.0f, true}, Case{-0.05f, false}, Case{5.0f, false}}) {
    SCOPED_TRACE(c.forwardVelocity);
    // The previous case drove the car away, so car, rig position and rig rotation are all put back
    // before the next one.
    car.body->SetPosition(Vec3::zero);
    StartAt({0.0f, 1.4f, -6.4f});
    rig->transform().SetRotation(Quat::identity);
    car.Drive(0.0f, c.forwardVelocity);
    FrameSeconds(5.0f);
    const float along = glm::dot(RigPos() - car.position(), Vec3::forward);
    EXPECT_NEAR(std::abs(along), 6.4f, 0.05f);
    EXPECT_EQ(along > 0.0f, c.inFront);
  }
}

TEST_F(CarCameraTest, FieldOfViewGrowsWithSpeedWithoutClamp) {
  StartAt(Vec3::zero);
  struct Case {
    float forwardVelocity;  // speed percentage = twice this over 100
    float fov;
  };
  // The expected angle is 60 plus 10 times the speed percentage. At velocity 75 the percentage is
  // 150 / 100 = 1.5, giving 75 degrees, which a clamp at 1 would have held to 70.
  for (const Case c : {Case{0.0f, 60.0f}, Case{25.0f, 65.0f}, Case{50.0f, 70.0f}, Case{75.0f, 75.0f}}) {
    car.Drive(0.0f, c.forwardVelocity);
    Frames(1);
    EXPECT_NEAR(camera->fieldOfView, c.fov, 1e-4f) << c.forwardVelocity;
  }
}

TEST_F(CarCameraTest, LandingDipShowsAtSpeedAndReturnsToRest) {
  StartAt(Vec3::zero);
  car.Drive(0.0f, 25.0f);  // half speed, well below the shaking speed
  Frames(5);
  rig->ShockDisY = -4.0f;
  float lowest = 0.0f;
  // The dip eases in and out, so the lowest point over 2 s is kept rather than the value at one
  // chosen frame.
  for (int i = 0; i < 100; ++i) {
    Frames(1);
    lowest = std::min(lowest, shake->localPosition().y);
  }
  EXPECT_LT(lowest, -0.3f);
  FrameSeconds(10.0f);
  EXPECT_NEAR(rig->ShockDisY, 0.0f, 1e-3f);
  EXPECT_NEAR(shake->localPosition().y, 0.0f, 0.01f);
}

TEST_F(CarCameraTest, LandingDipDoesNotMoveTheCameraAtAStandstill) {
  StartAt(Vec3::zero);
  car.Drive(0.0f, 0.0f);
  rig->ShockDisY = -4.0f;
  FrameSeconds(2.0f);
  // Exact equality is intended: at zero speed the dip adds nothing to the pivot, even while
  // ShockDisY is still decaying.
  EXPECT_EQ(shake->localPosition(), Vec3::zero);
  EXPECT_GT(rig->ShockDisY, -4.0f);  // the dip itself still dies away
}

TEST_F(CarCameraTest, LowQualityHasNoShakeAndNoDip) {
  globalData.Quality = QualitySetting::Low;
  StartAt(Vec3::zero);
  car.Drive(0.0f, 75.0f);  // speed 150
  rig->ShockDisY = -4.0f;
  FrameSeconds(1.0f);
  // On low quality the dip is not even decayed, so the value written above must come back
  // unchanged.
  EXPECT_FLOAT_EQ(rig->ShockDisY, -4.0f);
  EXPECT_EQ(shake->localPosition(), Vec3::zero);
  EXPECT_FLOAT_EQ(Quat::Angle(shake->localRotation(), Quat::identity), 0.0f);
}

TEST_F(CarCameraTest, ShakesOnlyAboveSpeed120WithinItsMagnitude) {
  rig->ShakeSpeed = 20.0f;
  rig->ShakeMagnitude = 2.0f;
  StartAt(Vec3::zero);
  car.Drive(0.0f, 59.0f);  // speed 118
  FrameSeconds(1.0f);
  EXPECT_FLOAT_EQ(Quat::Angle(shake->localRotation(), Quat::identity), 0.0f);
  car.Drive(0.0f, 65.0f);  // speed 130
  float largest = 0.0f;
  bool changed = false;
  Quaternion last = shake->localRotation();
  for (int i = 0; i < 50; ++i) {
    Frames(1);
    largest = std::max(largest, Quat::Angle(shake->localRotation(), Quat::identity));
    // Comparing successive frames tells a real tremble from a fixed tilt, which would also pass
    // the size checks.
    changed = changed || Quat::Angle(shake->localRotation(), last) > 1e-3f;
    last = shake->localRotation();
  }
  EXPECT_GT(largest, 0.1f);
  // Up to 2 degrees on three axes at once combine to at most about 2 * sqrt(3) = 3.46 degrees.
  EXPECT_LE(largest, 2.0f * std::sqrt(3.0f) + 1e-3f);
  EXPECT_TRUE(changed);
  car.Drive(0.0f, 40.0f);  // slowing down, the tremble settles
  FrameSeconds(2.0f);
  EXPECT_LT(Quat::Angle(shake->localRotation(), Quat::identity), 1e-3f);
}

TEST_F(CarCameraTest, NitroPullsTheRigBackAndResetsAfterResetTime) {
  StartAt(Vec3::zero);
  car.Drive(0.0f, 20.0f);
  Frames(10);
  // The arguments are the extra distance, the easing rate while it lasts, the seconds until reset
  // and the easing rate afterwards. The target becomes 6.4 + 1.0 = 7.4.
  rig->SetNOSDistance(1.0f, 7.0f, 0.7f, 3.0f);
  FrameSeconds(0.6f);
  EXPECT_FLOAT_EQ(rig->ODistance, 7.4f);
  EXPECT_NEAR(rig->distance, 7.4f, 0.02f);
  EXPECT_NEAR(HorizontalDistance(RigPos(), car.position()), rig->distance, 1e-3f);
  // 0.6 s and 0.16 s add up to 0.76 s, so the 0.7 s reset has fired. Only the target snaps back;
  // the actual distance still needs time to ease home.
  FrameSeconds(0.16f);  // past 0.7 s
  EXPECT_FLOAT_EQ(rig->ODistance, 6.4f);
  EXPECT_FLOAT_EQ(rig->distanceGravity, 3.0f);
  FrameSeconds(3.0f);
  EXPECT_NEAR(rig->distance, 6.4f, 1e-3f);
  EXPECT_NEAR(HorizontalDistance(RigPos(), car.position()), 6.4f, 1e-3f);
}

TEST_F(CarCameraTest, ASecondBurnReplacesThePendingReset) {
  StartAt(Vec3::zero);
  rig->SetNOSDistance(1.0f, 7.0f, 0.7f, 3.0f);
  FrameSeconds(0.4f);
  // The pull-back is added to the resting distance, not to the burn in progress: 6.4 + 2.0 = 8.4,
  // not 9.4.
  rig->SetNOSDistance(2.0f, 7.0f, 0.5f, 3.0f);
  FrameSeconds(0.44f);  // 0.84 s after the first burn: its reset would have come
  EXPECT_FLOAT_EQ(rig->ODistance, 8.4f);
  FrameSeconds(0.1f);  // 0.54 s after the second
  EXPECT_FLOAT_EQ(rig->ODistance, 6.4f);
  EXPECT_FLOAT_EQ(rig->distanceGravity, 3.0f);
}

TEST_F(CarCameraTest, StartFramingDriftsOutSlowlyForTwoSeconds) {
  StartAt(Vec3::zero);
  rig->SetNOSDistance(5.0f, 0.5f, 2.0f, 1.2f);
  // Just short of the 2 s reset; the 0.2 s step further down carries the clock to 2.1 s.
  FrameSeconds(1.9f);
  EXPECT_GT(rig->distance, 8.0f);
  EXPECT_LT(rig->distance, 11.0f);  // slow: far from the 11.4 it heads for
  FrameSeconds(0.2f);
  EXPECT_FLOAT_EQ(rig->ODistance, 6.4f);
  EXPECT_FLOAT_EQ(rig->distanceGravity, 1.2f);
}

TEST_F(CarCameraTest, PullBackResetWaitsForScaledTime) {
  StartAt(Vec3::zero);
  rig->SetNOSDistance(1.0f, 7.0f, 0.7f, 3.0f);
  Time::SetTimeScale(0.0f);  // paused
  // At normal speed 100 frames would be 2 s, far beyond the 0.7 s delay, so a reset on unscaled
  // time would show up here.
  Frames(100);
  EXPECT_FLOAT_EQ(rig->ODistance, 7.4f);
  Time::SetTimeScale(1.0f);
  FrameSeconds(0.8f);
  EXPECT_FLOAT_EQ(rig->ODistance, 6.4f);
}

TEST_F(CarCameraTest, StartGameEnablesTheCameraAndRestoresTheHorizonSpeedLater) {
  camera->SetEnabled(false);
  StartAt(Vec3::zero);
  rig->StartGame();
  EXPECT_TRUE(camera->enabled());
  // The two steps, 3.9 s and then 4.1 s in total, bracket a restore about 4 s after StartGame.
  FrameSeconds(3.9f);
  EXPECT_FLOAT_EQ(rig->HorizonSpeed, 1.0f);
  FrameSeconds(0.2f);
  EXPECT_FLOAT_EQ(rig->HorizonSpeed, 3.0f);
}

TEST_F(CarCameraTest, HorizonLeansAndSlidesWithSteeringAtSpeed) {
  StartAt(Vec3::zero);
  // CamStart has just lowered this to 1; the higher rate lets the lean settle within the 3 s given
  // to each case.
  rig->HorizonSpeed = 5.0f;
  struct Case {
    float turn;
    float roll;  // degrees, signed
    float slide;
  };
  for (const Case c : {Case{1.0f, -10.0f, 0.5f}, Case{-1.0f, 10.0f, -0.5f}, Case{0.0f, 0.0f, 0.0f}}) {
    SCOPED_TRACE(c.turn);
    car.Drive(0.0f, 50.0f);  // speed percentage 1
    car.input->Turn = c.turn;
    FrameSeconds(3.0f);
    // DeltaAngle makes the roll signed, so an angle reported as 350 degrees compares as -10.
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, horizon->localEulerAngles().z), c.roll, 0.05f);
    EXPECT_NEAR(horizon->localPosition().x, c.slide, 1e-3f);
  }
}

TEST_F(CarCameraTest, LookBackHangsTheRigOffTheCarUntilReleased) {
  StartAt(Vec3::zero);
  car.Drive(0.0f, 10.0f);
  FrameSeconds(1.0f);
  Time::SetTimeScale(0.8f);  // as in the air
  rig->BackCamera_Pressed();
  EXPECT_TRUE(rig->IsLookingBack());
  EXPECT_EQ(rig->transform().parent(), &car.object->transform());
  // The follow target is dropped while the rig is parented to the car, so following cannot fight
  // the fixed look-back pose.
  EXPECT_EQ(rig->car, nullptr);
  FrameSeconds(1.0f);
  EXPECT_NEAR(glm::length(rig->transform().localPosition() - Vector3(1.8f, 0.67f, 7.56f)), 0.0f, 1e-4f);
  EXPECT_LT(Quat::Angle(rig->transform().localRotation(), Quat::Euler(9.027f, -170.076f, 0.895f)), 0.01f);
  // Ahead of the car, facing its tail.
  EXPECT_GT(glm::dot(RigPos() - car.position(), Vec3::forward), 7.0f);
  EXPECT_LT(glm::dot(rig->transform().forward(), Vec3::forward), -0.9f);

  rig->BackCamera_Relesed();
  // Release sets the time scale to 1 outright, whatever slow motion was running.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(rig->IsLookingBack());
  EXPECT_EQ(rig->transform().parent(), nullptr);
  EXPECT_EQ(rig->car, &car.object->transform());
  FrameSeconds(5.0f);
  EXPECT_LT(glm::dot(RigPos() - car.position(), Vec3::forward), -6.3f);
}

TEST_F(CarCameraTest, TheCKeyHoldsTheLookBack) {
  StartAt(Vec3::zero);
  Frames(2);
  InputState::KeyEvent(KeyCode::C, true);
  Frames(1);
  EXPECT_TRUE(rig->IsLookingBack());
  // More frames with no new key event show that the view lasts while the key is held rather than
  // toggling.
  Frames(5);
  EXPECT_TRUE(rig->IsLookingBack());
  InputState::KeyEvent(KeyCode::C, false);
  Frames(1);
  EXPECT_FALSE(rig->IsLookingBack());
  EXPECT_EQ(rig->car, &car.object->transform());
}

TEST_F(CarCameraTest, ReleaseWithoutLookBackKeepsTheRigWhereItHangs) {
  GameObject* holder = GameObject::Create("Rigs");
  rig->transform().SetParent(&holder->transform());
  StartAt(Vec3::zero);
  Time::SetTimeScale(0.8f);
  rig->BackCamera_Relesed();  // as the boost zone does
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  // With no look-back active, release must neither detach the rig nor change its target; only the
  // time scale is reset.
  EXPECT_EQ(rig->transform().parent(), &holder->transform());
  EXPECT_EQ(rig->car, &car.object->transform());
}

TEST_F(CarCameraTest, StopsFollowingOnceTheRaceIsFailed) {
  StartAt(Vec3::zero);
  car.Drive(0.0f, 10.0f);
  FrameSeconds(1.0f);
  gm->IsGameFailed = true;
  const Vector3 mounted = RigPos();
  // Nothing stops the car, which covers another 10 m or so in this second, so an unchanged
  // position proves the rig has let go.
  FrameSeconds(1.0f);
  EXPECT_EQ(RigPos(), mounted);
}

TEST_F(CarCameraTest, LetsGoOfAReleasedCar) {
  StartAt(Vec3::zero);
  car.Drive(0.0f, 10.0f);
  FrameSeconds(0.5f);
  Destroy(car.object);
  // One frame lets the destruction take effect before the resting position is recorded for
  // comparison.
  Frames(1);
  const Vector3 last = RigPos();
  Frames(10);
  EXPECT_EQ(rig->car, nullptr);
  EXPECT_EQ(RigPos(), last);
}

}  // namespace
}  // namespace hl
