// Tuning from data, and the minimal effects hub's switches.
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "progress/CarTuning.h"
#include "support/CarFixture.h"

namespace hl {
namespace {

// Runs tuning values into a bare car and its input component, then drives the effects hub's sound
// and burnout calls on a complete car. Tuning arrives by two overloads of ApplyCarTuning: one
// reads JSON, takes a source label for its messages and returns whether everything was accepted,
// the other takes a filled CarTuning. Both write straight into the components' fields, which the
// tests compare with values known beforehand. Where messages matter, Debug is pointed at a local
// vector before the call and detached straight after it.
TEST(VehicleTuningTest, AppliesEveryMemberByItsOwnName) {
  GameLayers::RegisterLayerNames();
  Engine engine;
  GameObject* go = GameObject::Create("Car");
  go->SetActive(false);
  auto* car = go->AddComponent<CarController_QV>();
  auto* input = go->AddComponent<PlayerInput>();
  const Json tuning = {{"driveForce", 2500},
                       {"MaximumSpeed", 120},
                       {"whatIsGround", {"Ground", "Wall"}},
                       {"hoverPID", {{"pCoeff", 0.5}, {"maximum", 2}}},
                       {"StateChangeSmoothness", 4},
                       {"GearThresholds", {30, 60, 90}},
                       {"timeSpeedCurve", "OutBack"},
                       {"TurnAngleMultiplier", 2.5},
                       {"MaxReverseTime", 0.75}};
  EXPECT_TRUE(ApplyCarTuning(tuning, *car, input, "cars.json: Falcon.tuning"));
  EXPECT_FLOAT_EQ(car->driveForce, 2500.0f);
  EXPECT_FLOAT_EQ(car->MaximumSpeed, 120.0f);
  EXPECT_EQ(car->whatIsGround, GameLayers::Bit(GameLayers::kGround) | GameLayers::Bit(GameLayers::kWall));
  EXPECT_FLOAT_EQ(car->hoverPID.pCoeff, 0.5f);
  EXPECT_FLOAT_EQ(car->hoverPID.dCoeff, 0.2f) << "left out, left alone";
  EXPECT_FLOAT_EQ(car->hoverPID.maximum, 2.0f);
  EXPECT_EQ(car->StateChangeSmoothness, 4);
  EXPECT_EQ(car->GearThresholds, (std::vector<int>{30, 60, 90}));
  EXPECT_EQ(car->timeSpeedCurve, Ease::OutBack);
  EXPECT_FLOAT_EQ(input->TurnAngleMultiplier, 2.5f);
  EXPECT_FLOAT_EQ(input->MaxReverseTime, 0.75f);
  EXPECT_FLOAT_EQ(car->hoverHeight, 1.5f);
}

// Four members are refused for different reasons: a string where a number belongs, a zero top
// speed, an unknown layer and an unknown ease name. The fifth is good and still applied, so a
// false result does not mean that the car is unchanged.
TEST(VehicleTuningTest, RefusedMembersAreReportedByNameAndKeepTheirValues) {
  GameLayers::RegisterLayerNames();
  Engine engine;
  GameObject* go = GameObject::Create("Car");
  go->SetActive(false);
  auto* car = go->AddComponent<CarController_QV>();
  std::vector<std::string> log;
  // Debug writes into this local vector until it is given null. Left attached, later messages
  // would go to a vector that no longer exists.
  Debug::CaptureInto(&log);
  const Json tuning = {{"driveForce", "fast"},
                       {"MaximumSpeed", 0},
                       {"whatIsGround", {"Lava"}},
                       {"timeSpeedCurve", "Wobbly"},
                       {"hoverHeight", 2.0}};
  EXPECT_FALSE(ApplyCarTuning(tuning, *car, nullptr, "cars.json: Falcon.tuning"));
  Debug::CaptureInto(nullptr);
  EXPECT_FLOAT_EQ(car->driveForce, 17.0f);
  EXPECT_FLOAT_EQ(car->MaximumSpeed, 100.0f);
  EXPECT_EQ(car->whatIsGround, 0);
  EXPECT_EQ(car->timeSpeedCurve, Ease::Linear);
  EXPECT_FLOAT_EQ(car->hoverHeight, 2.0f) << "the good members are still taken";
  // One line for each refused member and none for hoverHeight, so an extra message fails the test
  // as surely as a lost one.
  ASSERT_EQ(log.size(), 4u);
  for (const char* field : {"driveForce", "MaximumSpeed", "whatIsGround", "timeSpeedCurve"}) {
    bool named = false;
    // The text sought is the label's tail joined to the member, such as
    // "Falcon.tuning.driveForce", so a message naming only the field would not count.
    for (const std::string& line : log)
      named = named || line.find(std::string("Falcon.tuning.") + field) != std::string::npos;
    EXPECT_TRUE(named) << field;
  }
  // An array has no named members, so the tuning is refused as a whole.
  EXPECT_FALSE(ApplyCarTuning(Json::array(), *car, nullptr, "cars.json: Broken.tuning"));
}

class EffectsTest : public CarTest {
 protected:
  Car car;
  AudioSource* skid = nullptr;
  AudioSource* boost = nullptr;
  void SetUp() override {
    CarTest::SetUp();
    car = MakeCar({0, 1.5f, 0});
    // With play on awake off, a source found playing later was started by the hub.
    skid = car.object->AddComponentWith<AudioSource>([](AudioSource& a) { a.playOnAwake = false; });
    skid->SetClip(SoundBank::Shared().Get(sound::kSkidLoop));
    boost = car.object->AddComponentWith<AudioSource>([](AudioSource& a) { a.playOnAwake = false; });
    boost->SetClip(SoundBank::Shared().Get(sound::kNitroLoop));
    // BuildPlayerCar gives the hub only its hit source and hit clips, so the two loops are
    // connected here.
    car.fx->SkidSound = skid;
    car.fx->BoostSound = boost;
    Step();
  }
};

TEST_F(EffectsTest, SkidSoundStartsOnceAndStopsOnlyWhenStarted) {
  car.fx->ToggleDriftSound(false);
  EXPECT_FALSE(skid->isPlaying());
  car.fx->ToggleDriftSound(true);
  // The repeated call is deliberate: starts are not counted, and a single false afterwards is
  // enough to stop the loop.
  car.fx->ToggleDriftSound(true);
  EXPECT_TRUE(skid->isPlaying());
  car.fx->ToggleDriftSound(false);
  EXPECT_FALSE(skid->isPlaying());
  EXPECT_FALSE(car.fx->lastBool);
}

TEST_F(EffectsTest, NitroSoundFollowsTheBurnAndSoundOffSilencesTheHub) {
  car.fx->EnableNOSEffect();
  EXPECT_TRUE(boost->isPlaying());
  // The double burn goes on top of the single one and raises the pitch to 1.2. One
  // DisableNOSEffect call then ends both.
  car.fx->Enable_Doule_NOSEffect();
  EXPECT_FLOAT_EQ(boost->pitch(), 1.2f);
  car.fx->DisableNOSEffect();
  EXPECT_FALSE(boost->isPlaying());

  // Nothing is playing at this point, so the checks below show that new sounds do not start, not
  // that running ones are cut off.
  car.fx->isSoundEnabled = false;
  car.fx->EnableNOSEffect();
  car.fx->PlayLargeHitSound();
  car.fx->PlaySmallHitSound();
  car.fx->ToggleDriftSound(true);
  EXPECT_FALSE(boost->isPlaying());
  EXPECT_EQ(car.hits->OneShotCount(), 0);
  EXPECT_FALSE(skid->isPlaying());
  EXPECT_TRUE(car.fx->lastBool) << "the mark follows the calls even when silent";
  int burnouts = 0;
  // The listener counts calls and ignores the flag it receives, so a count still at 1 after the
  // second toggle means that toggle raised nothing.
  car.fx->onToggleBurout.Add(&burnouts, [&](bool) { ++burnouts; });
  car.fx->ToggleTireBurnoutEffect(true);
  EXPECT_EQ(burnouts, 1) << "the burnout does not depend on the sound switch";
  car.fx->isVFXDisabled = true;
  car.fx->ToggleTireBurnoutEffect(true);
  EXPECT_EQ(burnouts, 1) << "but not on Low quality";
}

}  // namespace
}  // namespace hl

namespace hl {
namespace {

TEST(VehicleTuningTest, CatalogueTuningReachesTheCarAndItsControls) {
  GameLayers::RegisterLayerNames();
  Engine engine;
  GameObject* go = GameObject::Create("Car");
  go->SetActive(false);
  auto* car = go->AddComponent<CarController_QV>();
  auto* input = go->AddComponent<PlayerInput>();
  CarTuning t;
  t.driveForce = 2800.0f;
  // Ground gives its bit, while NoSuchLayer gives none and costs one log line. The mask therefore
  // ends as the ground mask alone: one bad name does not discard the good ones.
  t.whatIsGround = {"Ground", "NoSuchLayer"};
  t.GearThresholds = {25, 50};
  t.TurnAngleMultiplier = 2.0f;
  t.timeSpeedCurve = Ease::InOutSine;
  std::vector<std::string> log;
  Debug::CaptureInto(&log);
  ApplyCarTuning(t, *car, input);
  Debug::CaptureInto(nullptr);
  EXPECT_FLOAT_EQ(car->driveForce, 2800.0f);
  EXPECT_EQ(car->whatIsGround, GameLayers::kGroundMask);
  EXPECT_EQ(log.size(), 1u) << "the unknown layer is reported";
  EXPECT_EQ(car->GearThresholds, (std::vector<int>{25, 50}));
  EXPECT_EQ(car->timeSpeedCurve, Ease::InOutSine);
  EXPECT_FLOAT_EQ(input->TurnAngleMultiplier, 2.0f);
}

}  // namespace
}  // namespace hl
