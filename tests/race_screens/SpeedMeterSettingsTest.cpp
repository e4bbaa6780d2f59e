// The speedometer against a car whose speed the test sets frame by frame: gears, engine pitch, the readout
// and the speed-demon timing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "race/GameManager.h"
#include "race_screens/SpeedMeterSettings.h"
#include "vehicles/CarController_QV.h"
#include "vehicles/VehicleAVFX.h"

namespace hl {
namespace {

constexpr float kFrame = 0.05f;

class SpeedMeter : public EngineTest {
 protected:
  void SetUp() override {
    // The race controller and the car are only read here; they are never switched on.
    GameObject* race = GameObject::Create("Race");
    race->SetActive(false);
    gm = race->AddComponent<GameManager>();
    gm->IsGamePlayHalted = false;
    car = GameObject::Create("Car", &race->transform())->AddComponent<CarController_QV>();
    car->MaximumSpeed = 100.0f;
    fx = GameObject::Create("Effects", &race->transform())->AddComponent<VehicleAVFX>();
    fx->engineMinPitch = 0.7f;
    fx->engineMaxPitch = 0.8f;
    fx->engineAudio = GameObject::Create("Engine")->AddComponent<AudioSource>();
    GameObject* dial = GameObject::Create("SpeedMeter");
    meter = dial->AddComponent<SpeedMeterSettings>();
    meter->GM = gm;
    meter->Car = car;
    meter->AVFX = fx;
    meter->GearThresholds = {20, 40, 60, 80};
    meter->Speed_Text = GameObject::Create("Speed", &dial->transform())->AddComponent<Text>();
    meter->Gear_Text = GameObject::Create("Gear", &dial->transform())->AddComponent<Text>();
    meter->Initialize();
  }
  void Drive(float speed, int frames = 1) {
    car->speed = speed;
    Frames(frames, kFrame);
  }

  GameManager* gm = nullptr;
  CarController_QV* car = nullptr;
  VehicleAVFX* fx = nullptr;
  SpeedMeterSettings* meter = nullptr;
};

TEST_F(SpeedMeter, ShiftsOneGearAFrameAndPitchesTheEngineWithinTheGear) {
  EXPECT_EQ(meter->GearNumber, 1);
  struct Step {
    float speed;
    int gear;
    float pitch;  // min + speed / threshold of the gear * max
  };
  const std::vector<Step> steps = {
      {0.0f, 0, 0.7f},  // below the first threshold: bottom gear
      {25.0f, 1, 0.7f + 25.0f / 40.0f * 0.8f},
      {65.0f, 2, 0.7f + 65.0f / 60.0f * 0.8f},  // one shift per frame, even past two thresholds
      {65.0f, 3, 0.7f + 65.0f / 80.0f * 0.8f},
      {90.0f, 3, 0.7f + 90.0f / 80.0f * 0.8f},  // top gear: no further, and the pitch climbs past its max
      {81.0f, 3, 0.7f + 81.0f / 80.0f * 0.8f},
      {59.0f, 2, 0.7f + 59.0f / 60.0f * 0.8f},
      {-10.0f, 1, 0.7f - 10.0f / 40.0f * 0.8f},
  };
  for (const Step& s : steps) {
    Drive(s.speed);
    EXPECT_EQ(meter->GearNumber, s.gear) << "at " << s.speed;
    EXPECT_NEAR(fx->engineAudio->pitch(), s.pitch, 1e-4f) << "at " << s.speed;
  }
}

TEST_F(SpeedMeter, ReadoutIsAWholeNumberWithoutSignFiveTimesASecondAndOnlyWhileRacing) {
  Drive(-37.8f, 3);  // 0.15 s: not yet refreshed
  EXPECT_EQ(meter->Speed_Text->text, "");
  Drive(-37.8f, 2);
  EXPECT_EQ(meter->Speed_Text->text, "37");
  EXPECT_EQ(meter->Gear_Text->text, "R");
  Drive(64.9f, 1);  // a change shows at the next refresh, not at once
  EXPECT_EQ(meter->Speed_Text->text, "37");
  Drive(64.9f, 4);
  EXPECT_EQ(meter->Speed_Text->text, "64");

  gm->IsGamePlayHalted = true;
  const int gear = meter->GearNumber;
  Drive(10.0f, 20);
  EXPECT_EQ(meter->Speed_Text->text, "64");
  EXPECT_EQ(meter->GearNumber, gear);
}

struct DemonCase {
  const char* name;
  SecondaryMissionType mission;
  bool alreadyComplete;
  float expectedSeconds;  // above speed 50 after 1 s at 60 and 1 s at 40
};

class SpeedDemon : public SpeedMeter, public ::testing::WithParamInterface<DemonCase> {};

TEST_P(SpeedDemon, CountsTheSecondsAboveTheTargetSpeed) {
  const DemonCase& c = GetParam();
  gm->ra.secondaryMissionType = c.mission;
  gm->SecondaryMissionTarget = 30.0f;
  gm->SecondaryMissionTarget2 = 50.0f;
  gm->SecondaryMissionCurrent = 0.0f;
  gm->isSecondaryMissionComplete = c.alreadyComplete;
  Drive(60.0f, 20);
  Drive(40.0f, 20);
  EXPECT_NEAR(meter->SpeedDemonTimer, c.expectedSeconds, 1e-3f);
  EXPECT_NEAR(gm->SecondaryMissionCurrent, c.expectedSeconds, 1e-3f) << "reported to the race controller";
}

INSTANTIATE_TEST_SUITE_P(
    Missions, SpeedDemon,
    ::testing::Values(DemonCase{"Running", SecondaryMissionType::SpeedDemon, false, 1.0f},
                      DemonCase{"AlreadyComplete", SecondaryMissionType::SpeedDemon, true, 0.0f},
                      DemonCase{"OtherMission", SecondaryMissionType::CoinsCollection, false, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpeedMeter, StopsReportingOnceTheSpeedDemonMissionIsComplete) {
  gm->ra.secondaryMissionType = SecondaryMissionType::SpeedDemon;
  gm->SecondaryMissionTarget = 1.0f;
  gm->SecondaryMissionTarget2 = 50.0f;
  Drive(60.0f, 60);  // 3 s above the speed
  EXPECT_TRUE(gm->isSecondaryMissionComplete);
  const float reported = gm->SecondaryMissionCurrent;
  EXPECT_GE(reported, 1.0f);
  EXPECT_LT(reported, 1.5f);
  const float timer = meter->SpeedDemonTimer;
  Drive(60.0f, 20);
  EXPECT_FLOAT_EQ(meter->SpeedDemonTimer, timer);
  EXPECT_FLOAT_EQ(gm->SecondaryMissionCurrent, reported);
}

}  // namespace
}  // namespace hl
