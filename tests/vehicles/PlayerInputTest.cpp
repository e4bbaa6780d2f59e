// The player's controls in both throttle schemes, and the steering's build-up and return. The car here has
// no rigid body, so its speed is whatever the test sets.
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "support/CarFixture.h"

namespace hl {
namespace {

// Builds a car from just the effects hub, the controller and the input. A test sets the buttons,
// runs frames at a chosen speed with At, then reads the throttle or steering the input made of
// them.
class PlayerInputTest : public CarTest {
 protected:
  Car car;
  void SetUp() override {
    CarTest::SetUp();
    // The three components wake together at EndDeferredAwake, after the tuning below is set, so
    // none of them starts while another is still absent.
    engine.BeginDeferredAwake();
    GameObject* go = GameObject::Create("Car");
    car.object = go;
    car.fx = go->AddComponent<VehicleAVFX>();
    car.controller = go->AddComponent<CarController_QV>();
    car.input = go->AddComponent<PlayerInput>();
    // With these values results can be worked by hand: at 0.02 s a frame _turn builds up by 0.25
    // and returns by 0.125, the same two-to-one ratio as 25 to 12.5.
    car.input->Turn_Sensitivity_Stable = 25.0f;
    car.input->Turn_Gravity_Stable = 12.5f;
    car.input->TurnAngleMultiplier = 2.0f;
    car.input->AccelerationMultiplier = 1.5f;
    car.input->MaxReverseTime = 0.5f;
    engine.EndDeferredAwake();
    Frames(1, 0.02f);
    car.controller->isOnGround = true;
  }
  void Scheme(ControllerType type) { car.input->_controllerType = type; }
  // Rewrites the speed before each frame, so the input reads this value whatever the last frame
  // left there. Timers advance by 0.02 s a frame: 30 frames make 0.6 s.
  void At(float speed, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      car.controller->speed = speed;
      Frames(1, 0.02f);
    }
  }
};

// Auto's throttle is 1 although AccelerationMultiplier is 1.5: that factor shows up in the Manual
// results.
TEST_F(PlayerInputTest, AutoDrivesAtFullThrottleUntouched) {
  Scheme(ControllerType::Auto);
  At(0.0f);
  EXPECT_FLOAT_EQ(car.input->Acceleration, 1.0f);
  At(50.0f, 5);
  EXPECT_FLOAT_EQ(car.input->Acceleration, 1.0f);
}

TEST_F(PlayerInputTest, AutoBrakesHardAndSlidesOnlyAboveFifteen) {
  Scheme(ControllerType::Auto);
  car.input->StartBrake(true);
  At(30.0f, 2);  // the throttle lags one frame
  EXPECT_FLOAT_EQ(car.input->Acceleration, -2.0f);
  EXPECT_TRUE(car.fx->lastBool) << "skid sound";
  // 10 is under the limit of 15: the brake bites as hard, but the skid sound stops.
  At(10.0f, 2);
  EXPECT_FLOAT_EQ(car.input->Acceleration, -2.0f);
  EXPECT_FALSE(car.fx->lastBool);
}

TEST_F(PlayerInputTest, AutoCreepsThenReversesOnTheBrakeAndDrivesOnWhenReleased) {
  Scheme(ControllerType::Auto);
  At(20.0f, 30);  // 0.6 s of driving: the forward timer is past MaxReverseTime from here on
  car.input->StartBrake(true);
  At(0.0f, 2);
  EXPECT_FLOAT_EQ(car.input->Acceleration, 0.01f);
  At(0.0f, 24);  // 0.52 s of brake at a standstill
  // Reversing needs more than MaxReverseTime, 0.5 s, on the brake: the 26 frames so far give 0.52
  // s. One more frame lets the lagging throttle show it.
  At(0.0f);
  EXPECT_TRUE(car.input->IsReverse);
  EXPECT_FLOAT_EQ(car.input->Acceleration, -1.0f);
  At(-10.0f, 2);
  EXPECT_FLOAT_EQ(car.input->Acceleration, -1.0f);
  car.input->StartBrake(false);
  At(-10.0f, 2);
  EXPECT_FLOAT_EQ(car.input->Acceleration, 2.0f) << "a hard push against the reversing car";
  // The forward timer has run since the start of the race, so at -1 or more the car drives on at once.
  At(0.0f, 2);
  EXPECT_FALSE(car.input->IsReverse);
  EXPECT_FLOAT_EQ(car.input->Acceleration, 1.0f);
}

TEST_F(PlayerInputTest, ManualPedals) {
  Scheme(ControllerType::Manual);
  const float k = car.input->AccelerationMultiplier;
  struct Case {
    bool up, down, nos;
    float speed, expected;
  };
  const Case cases[] = {
      {true, false, false, 50.0f, k}, {false, true, false, 50.0f, -k},   {false, false, false, 50.0f, -k},
      {false, false, true, 50.0f, k}, {false, false, false, 1.0f, 0.0f}, {false, false, false, -5.0f, k},
      {true, true, false, 0.0f, k},  // the accelerator wins
  };
  // Each case gets one frame, so the Manual throttle must answer at once. With no pedal it works
  // against the motion: -1.5 at speed 50, 0 at speed 1 and 1.5 at speed -5.
  for (const Case& c : cases) {
    car.input->Up = c.up;
    car.input->Down = c.down;
    car.controller->isNosEnabled = c.nos;
    At(c.speed);
    EXPECT_FLOAT_EQ(car.input->Acceleration, c.expected)
        << "up " << c.up << " down " << c.down << " nos " << c.nos << " speed " << c.speed;
  }
}

TEST_F(PlayerInputTest, TheFirstAcceleratorPressIsMarkedOnce) {
  Scheme(ControllerType::Manual);
  EXPECT_FALSE(car.input->firstAccelerate);
  car.input->ToogleUp(true);
  At(0.0f);
  EXPECT_TRUE(car.input->firstAccelerate);
  car.input->ToogleUp(false);
  At(0.0f);
  EXPECT_TRUE(car.input->firstAccelerate) << "stays marked for the race";
}

TEST_F(PlayerInputTest, SteeringBuildsUpReturnsAndCounterSteers) {
  PlayerInput& in = *car.input;
  in.ToogleRight(true);
  std::vector<float> turns;
  for (int i = 0; i < 5; ++i) {
    At(0.0f);
    turns.push_back(in._turn);
  }
  EXPECT_NEAR(turns[0], 0.25f, 1e-5f);
  EXPECT_NEAR(turns[3], 1.0f, 1e-5f) << "full lock after 4 frames";
  EXPECT_NEAR(turns[4], 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(in.Turn, 2.0f);
  EXPECT_TRUE(in.IsSteering);

  in.ToogleRight(false);
  At(0.0f);
  EXPECT_FLOAT_EQ(in._turn, 0.875f);
  EXPECT_FALSE(in.IsSteering);
  // Six steps of 0.125 take 0.875 down to 0.125.
  At(0.0f, 6);
  EXPECT_FLOAT_EQ(in._turn, 0.125f);
  At(0.0f);
  EXPECT_EQ(in._turn, 0.0f) << "snaps to straight inside 0.15";

  in._turn = 0.25f;
  in.Left = true;  // counter-steer: the return rate until the sign flips, then the build-up rate
  At(0.0f);
  EXPECT_FLOAT_EQ(in._turn, 0.125f);
  At(0.0f);
  EXPECT_EQ(in._turn, 0.0f);
  At(0.0f);
  EXPECT_NEAR(in._turn, -0.25f, 1e-5f);
  in.Right = true;  // left wins when both are held
  At(0.0f);
  EXPECT_NEAR(in._turn, -0.5f, 1e-5f);
}

TEST_F(PlayerInputTest, ButtonsAndTheBrakeLight) {
  auto light = std::make_shared<Material>();
  car.fx->BrakeLight = light;
  // No frame runs between the call and the checks, so StartBrake itself must set the button and
  // recolour the shared material.
  car.input->StartBrake(true);
  EXPECT_TRUE(car.input->Down);
  EXPECT_EQ(light->color, car.fx->brakeColor);
  car.input->StartBrake(false);
  EXPECT_EQ(light->color, car.fx->NoBrakeColor);
  car.input->Toogleft(true);
  car.input->ToogleRight(true);
  car.input->ToogleUp(true);
  car.input->ResetInputs();
  EXPECT_FALSE(car.input->Left || car.input->Right || car.input->Up || car.input->Down);
  gm->Nitrous = 1.0f;
  car.input->Start_NOS();
  EXPECT_TRUE(car.controller->isNosEnabled);
}

TEST_F(PlayerInputTest, ABrakingSlideShowsTheBurnoutOnlyWhileSteering) {
  Scheme(ControllerType::Manual);
  int on = 0, off = 0;
  // Both directions are counted because one frame can switch the burnout on for the slide and off
  // again in the steering step, which the end state alone would hide.
  car.fx->onToggleBurout.Add(&on, [&](bool flag) { ++(flag ? on : off); });
  car.input->Down = true;
  At(40.0f);
  EXPECT_TRUE(car.fx->lastBool);
  EXPECT_GT(off, 0) << "the steering step ends the burnout when no steering is held";
  // The baseline for the second frame: on restarts from 0 and off is compared with this, so just
  // the steering frame is judged.
  const int offBefore = off;
  on = 0;
  car.input->Right = true;
  At(40.0f);
  EXPECT_EQ(on, 1);
  EXPECT_EQ(off, offBefore) << "steering keeps it on";
}

}  // namespace
}  // namespace hl
