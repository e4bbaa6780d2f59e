// The hover car on real physics: floating, falling, landing, thrust and drag, steering and drift.
#include <gtest/gtest.h>

#include "platform/physics/Physics.h"
#include "support/CarFixture.h"
#include "vehicles/PIDController.h"

namespace hl {
namespace {

TEST(PIDControllerTest, SeekCombinesTheThreeTermsAndClamps) {
  struct Case {
    float p, i, d, seek, current, expected;
  };
  // dt is the fixed step, 0.02 s; the first call's derivative is the whole error over one step.
  const Case cases[] = {
      {0.8f, 0.0f, 0.0f, 1.5f, 1.0f, 0.4f},                   // proportional only
      {0.0f, 10.0f, 0.0f, 1.5f, 1.0f, 10.0f * 0.5f * 0.02f},  // integral of one step
      {0.0f, 0.0f, 0.01f, 1.5f, 1.0f, 0.01f * 0.5f / 0.02f},  // derivative from zero
      {0.8f, 0.0002f, 0.2f, 1.5f, 1.0f, 1.0f},                // the defaults saturate at the top
      {0.8f, 0.0002f, 0.2f, 1.0f, 3.0f, -1.0f},               // and at the bottom
  };
  for (const Case& c : cases) {
    PIDController pid;
    pid.pCoeff = c.p;
    pid.iCoeff = c.i;
    pid.dCoeff = c.d;
    EXPECT_NEAR(pid.Seek(c.seek, c.current), c.expected, 1e-5f) << c.p << " " << c.i << " " << c.d;
  }
}

TEST(PIDControllerTest, KeepsItsRunningStateBetweenCalls) {
  PIDController pid;
  pid.pCoeff = 0.0f;
  pid.iCoeff = 1.0f;
  pid.dCoeff = 0.1f;
  pid.minimum = -100.0f;
  pid.maximum = 100.0f;
  pid.Seek(2.0f, 1.0f);  // error 1
  // error 0.5: integral 0.02 + 0.01, derivative (0.5 - 1) / 0.02.
  EXPECT_NEAR(pid.Seek(2.0f, 1.5f), 0.03f + 0.1f * (-25.0f), 1e-4f);
  EXPECT_FLOAT_EQ(pid.lastProportional, 0.5f);
  EXPECT_NEAR(pid.integral, 0.03f, 1e-6f);
}

TEST_F(CarTest, FloatsAtItsHoverHeightEvenWhilePlayIsHalted) {
  FlatGround();
  gm->IsGamePlayHalted = true;
  Car car = MakeCar({0, 3.0f, 0});
  Run(4.0f);
  EXPECT_TRUE(car.controller->isOnGround);
  // The hover gravity grows with the height, so the regulator settles a little under its set point.
  EXPECT_NEAR(Height(car), car.controller->hoverHeight, 0.2f);
  EXPECT_NEAR(car.body->velocity().y, 0.0f, 0.05f);
  EXPECT_EQ(car.controller->SpeedPercentage, 0.0f) << "nothing but the hover runs while halted";
}

TEST_F(CarTest, FallsAtFallGravityInSlowMotionAndBanksTheAirTimeOnLanding) {
  FlatGround();
  Car car = MakeCar({0, 40.0f, 0});
  Step(2);
  EXPECT_TRUE(car.controller->InAir);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.8f);
  const float v0 = car.body->velocity().y;
  Frames(5, 0.02f / 0.8f);  // one fixed step a frame at the slowed clock
  EXPECT_NEAR(car.body->velocity().y - v0, -80.0f * 0.02f * 5, 0.05f);
  EXPECT_GT(gm->SingleAirTime, 0.1f);

  gm->_camera_Parent->ShockDisY = 0.0f;
  for (int i = 0; i < 400 && car.controller->InAir; ++i) Frames(1, 0.025f);
  ASSERT_FALSE(car.controller->InAir);
  EXPECT_FLOAT_EQ(gm->_camera_Parent->ShockDisY, -4.0f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(gm->SingleAirTime, 0.0f);
  // About 0.9 s of fall from 40 m down to the ray's reach (fixed-step seconds, the time the car lived
  // through).
  EXPECT_NEAR(gm->TotalAirTime, std::sqrt(2.0f * (40.0f - 5.0f) / 80.0f), 0.1f);
  EXPECT_EQ(car.hits->OneShotCount(), 1) << "the landing thump";
}

TEST_F(CarTest, AcceleratesToMaximumSpeedInAFewSecondsAndSettlesThere) {
  FlatGround();
  Car car = MakeCar({0, 1.5f, -300.0f});
  Run(0.5f);
  car.input->Up = true;
  Run(5.0f);
  EXPECT_GT(car.controller->speed, 90.0f);
  Run(10.0f);
  EXPECT_NEAR(car.controller->speed, car.controller->MaximumSpeed, 1.5f);
  EXPECT_EQ(car.controller->thresholdDrag, 1);
  EXPECT_NEAR(Height(car), 1.5f, 0.25f) << "the car keeps floating at speed";
}

TEST_F(CarTest, DragIsFourfoldAboveMaximumSpeedUnlessTheNitroBurns) {
  FlatGround();
  Car car = MakeCar({0, 1.5f, -300.0f});
  Run(1.0f);
  car.input->Up = true;
  Step();
  const float thrust = car.controller->driveForce;  // after the division by 100
  const float drag = car.controller->drag;
  car.body->SetVelocity({0, 0, 70.0f});  // speed 140
  Step();
  EXPECT_EQ(car.controller->thresholdDrag, 4);
  const float before = Forward(car);
  Step();
  const float expected = (thrust - drag * 4.0f * car.controller->MaximumSpeed) * 0.02f;
  EXPECT_NEAR(Forward(car) - before, expected, 0.05f);
  Run(3.0f);
  EXPECT_NEAR(car.controller->speed, 100.0f, 2.0f) << "back at top speed";

  gm->Nitrous = 1.0f;
  car.input->Start_NOS();
  car.body->SetVelocity({0, 0, 70.0f});
  Step(2);
  EXPECT_EQ(car.controller->thresholdDrag, 1);
}

TEST_F(CarTest, ReversingIsNotOpposedByDrag) {
  FlatGround();
  Car car = MakeCar({0, 1.5f, 0});
  Run(1.0f);
  car.input->StartBrake(true);
  Run(3.0f);
  const float v0 = Forward(car);
  Step();
  EXPECT_LT(v0, -10.0f);
  EXPECT_NEAR(Forward(car) - v0, -car.controller->driveForce * 0.02f, 0.02f);
}

TEST_F(CarTest, TurnsConvincinglyAtSpeed) {
  FlatGround();
  Car car = MakeCar({0, 1.5f, -200.0f});
  Run(0.5f);
  car.input->Up = true;
  Run(6.0f);
  car.input->Right = true;
  Run(1.0f);
  const Vector3 heading0 = car.object->transform().forward();
  Run(1.0f);
  const float degrees = Vec3::SignedAngle(heading0, car.object->transform().forward(), Vec3::up);
  // The yaw settles near Turn / 2 rad/s: about 86 degrees a second with the standard tuning.
  EXPECT_NEAR(degrees, car.input->TurnAngleMultiplier / 2.0f * Mathf::Rad2Deg, 15.0f);
  // Full grip: the velocity follows the nose, lagging only the one step's turn (a slip under 3 degrees).
  EXPECT_LT(std::fabs(glm::dot(car.body->velocity(), car.object->transform().right())), 2.5f);
  EXPECT_GT(car.controller->speed, 80.0f);
}

TEST_F(CarTest, SteersUpsideDownAndOnAWallWithoutWhirlingRound) {
  // The road overhead (the top of a loop) and beside (a wall ride): the hover holds the car to it, and a
  // steering flick must die away as it does on the flat, not build up into a spin.
  struct Case {
    const char* name;
    Vector3 roadCentre, roadSize, carAt;
    Vector3 carUp;  // away from the road
  };
  const Case cases[] = {
      {"upside down", {0, 10, 0}, {60, 1, 800}, {0, 8.0f, -300.0f}, Vec3::down},
      {"on a wall", {10, 0, 0}, {1, 60, 800}, {8.0f, 0, -300.0f}, Vec3::left},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* road = Block("Road", "Untagged", c.roadCentre, c.roadSize, false, GameLayers::kGround);
    Car car = MakeCar(c.carAt);
    car.object->transform().SetRotation(Quat::LookRotation(Vec3::forward, c.carUp));
    Physics::SyncTransforms();
    Run(0.5f);
    ASSERT_TRUE(car.controller->isOnGround);
    car.input->Up = true;
    Run(3.0f);
    car.input->Right = true;
    Run(0.3f);
    car.input->Right = false;
    Run(1.5f);
    const Vector3 spin = car.body->angularVelocity();
    EXPECT_LT(std::fabs(glm::dot(spin, car.object->transform().up())), 0.3f) << "the car spins about its up";
    EXPECT_TRUE(car.controller->isOnGround) << "the car came off the road";
    EXPECT_GT(car.controller->speed, 60.0f);
    Destroy(road);
    Destroy(car.object);
    Step();
  }
}

TEST_F(CarTest, DriftsInADriftZoneAndRecoversItsGripAfter) {
  FlatGround();
  Car car = MakeCar({0, 1.5f, -200.0f});
  Run(0.5f);
  car.input->Up = true;
  Run(5.0f);
  car.input->isDriftEnabled = true;
  car.input->Right = true;
  Run(2.0f);
  EXPECT_GT(car.controller->CurrentDriftValue, 2.0f);
  EXPECT_LE(car.controller->CurrentDriftValue, car.controller->MaxDrift);
  EXPECT_GT(gm->SingleDrift, 10.0f);
  EXPECT_GT(std::fabs(glm::dot(car.body->velocity(), car.object->transform().right())), 3.0f)
      << "the tail slides out";
  const float drift = gm->SingleDrift;

  car.input->Right = false;  // no steering: grip comes back and the score is banked
  Step(2);
  EXPECT_EQ(gm->SingleDrift, 0.0f);
  EXPECT_NEAR(gm->TotalDrift, drift, drift * 0.05f);
  Run(4.0f);
  EXPECT_NEAR(car.controller->CurrentDriftValue, car.controller->MinDrift, 0.05f);
}

TEST_F(CarTest, CancelDriftDoesNothingAtFullGrip) {
  Car car = MakeCar({0, 1.5f, 0});
  Step();
  gm->SingleDrift = 5.0f;
  car.controller->CancelDrift();
  EXPECT_EQ(gm->SingleDrift, 5.0f);
  EXPECT_EQ(gm->TotalDrift, 0.0f);
}

TEST_F(CarTest, AlignsWithASlopeAndClimbsIt) {
  // A 15 degree ramp rising along +z.
  GameObject* ramp = Block("Ramp", "Untagged", {0, 0, 0}, {60, 1, 400}, false, GameLayers::kGround);
  ramp->transform().SetRotation(Quat::AngleAxis(-15.0f, Vec3::right));
  Car car = MakeCar({0, 4.0f, -50.0f});
  Run(2.0f);
  const Vector3 up = car.object->transform().up();
  EXPECT_NEAR(Vec3::Angle(up, ramp->transform().up()), 0.0f, 2.0f);
  car.input->Up = true;
  const float y0 = Height(car);
  Run(2.0f);
  EXPECT_GT(Height(car), y0 + 5.0f);
  EXPECT_TRUE(car.controller->isOnGround);
}

}  // namespace
}  // namespace hl
