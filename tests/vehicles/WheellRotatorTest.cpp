// The wheel rotators: the wheel spins with the car, and skid marks are laid only while the player steers
// through a drift zone on the ground, in strips that end with the drift.
#include <gtest/gtest.h>

#include "platform/render/SkidMarks.h"
#include "support/CarFixture.h"
#include "vehicles/WheellRotator.h"

namespace hl {
namespace {

// Puts a rotator on a wheel anchor under a complete car and watches two results: the tyre's
// rotation and the marks added to a shared SkidMarks. Each test calls Build first, then presses
// buttons through Drive and Drift and lets frames pass so that the input, the physics and the
// rotator can react. The rotator's lastSkidmark tells whether a strip is open: an index while
// marks are being laid, -1 otherwise.
class WheellRotatorTest : public CarTest {
 protected:
  Car car;
  SkidMarks* marks = nullptr;
  WheellRotator* rotator = nullptr;
  Transform* tyre = nullptr;

  void Build(QualitySetting quality = QualitySetting::Medium) {
    // Quality is set before the car and the rotator exist, because the rotator's AllowSkidMarks
    // has to come out false on Low.
    globalData.Quality = quality;
    FlatGround();
    marks = GameObject::Create("SkidMarks")->AddComponent<SkidMarks>();
    gm->SkidmarksManager = marks;
    car = MakeCar({0, 1.5f, 0});
    GameObject* anchor = GameObject::Create("BackLeftWheel", &car.object->transform());
    anchor->transform().SetLocalPosition({-0.8f, -0.3f, -1.3f});
    // The tyre is a child of the anchor that carries the rotator, so the spin can turn the tyre
    // while the anchor's own rotation stays free for steering.
    tyre = &GameObject::Create("Tyre", &anchor->transform())->transform();
    rotator = anchor->AddComponent<WheellRotator>();
    Step();
  }
  void Drive(float seconds) {
    // The button stays down after the run, so the car keeps accelerating through whatever the test
    // does next.
    car.input->ToogleUp(true);
    Run(seconds);
  }
  void Drift(bool steer) {
    // The zone flag is set whatever the argument: Drift(false) releases the steering while the car
    // is still inside the zone.
    car.input->isDriftEnabled = true;
    car.input->Toogleft(steer);
  }
};

TEST_F(WheellRotatorTest, TheMountedWheelSpinsWithTheCarAndStopsWhenTheCarSaysSo) {
  Build();
  EXPECT_EQ(rotator->VehicleController, car.controller) << "found on the car";
  EXPECT_TRUE(car.controller->isWheeelRotating);
  const Quaternion anchorPose = rotator->transform().localRotation();
  Drive(1.0f);
  ASSERT_GT(car.controller->speed, 5.0f);
  const Quaternion spun = tyre->localRotation();
  // Equal rotations give a dot product of 1 or -1, hence the absolute value. Below 0.9999 the tyre
  // is more than about 1.6 degrees from its starting pose.
  EXPECT_LT(std::abs(glm::dot(spun, Quat::identity)), 0.9999f) << "the tyre turned";
  const Vector3 axle = tyre->localRotation() * Vec3::right;
  EXPECT_NEAR(axle.x, 1.0f, 1e-3f) << "about its own axle";
  EXPECT_TRUE(rotator->transform().localRotation() == anchorPose) << "the anchor is left to the steering";

  car.controller->isWheeelRotating = false;
  const Quaternion held = tyre->localRotation();
  Run(0.5f);
  EXPECT_TRUE(tyre->localRotation() == held);
}

TEST_F(WheellRotatorTest, MarksFollowTheDriftOnTheGroundInStripsThatEndWithIt) {
  Build();
  Drive(1.5f);
  EXPECT_EQ(marks->markCount(), 0) << "no drift zone, no marks";
  Drift(true);
  Step(2);  // the buttons are read once a frame, after the frame's physics step
  const int first = rotator->lastSkidmark;
  EXPECT_GE(first, 0);
  Step();
  EXPECT_NE(rotator->lastSkidmark, first) << "each step adds a mark to the strip";
  Run(0.5f);
  EXPECT_GT(marks->markCount(), 10);

  Drift(false);  // let go of the steering: the drift ends
  Step(2);
  EXPECT_EQ(rotator->lastSkidmark, -1) << "the strip ends with the drift";
  const int laid = marks->markCount();
  Run(0.3f);
  EXPECT_EQ(marks->markCount(), laid);

  Drift(true);
  Step(2);
  EXPECT_GE(rotator->lastSkidmark, 0) << "a new drift starts a new strip";
  EXPECT_GT(marks->markCount(), laid);

  car.input->isDriftEnabled = false;  // leaving the zone ends it too
  Step();
  EXPECT_EQ(rotator->lastSkidmark, -1);
}

TEST_F(WheellRotatorTest, NoMarksInTheAir) {
  Build();
  Drive(1.5f);
  Drift(true);
  Step(3);
  ASSERT_GE(rotator->lastSkidmark, 0);
  car.object->transform().SetPosition({0, 40.0f, car.object->transform().position().z});
  // One frame lets the car notice that it has left the ground, and only then is the count taken.
  Step();
  const int before = marks->markCount();
  Run(0.5f);
  EXPECT_TRUE(car.controller->InAir);
  EXPECT_EQ(marks->markCount(), before) << "the last ground is not marked again from the air";
  EXPECT_EQ(rotator->lastSkidmark, -1);
}

TEST_F(WheellRotatorTest, LowQualityAndACarAtRestLayNoMarks) {
  struct Case {
    const char* name;
    QualitySetting quality;
    float driveFor;
  };
  // Each case leaves one obstacle: the first car moves but quality is Low, the second has High
  // quality but stands still.
  for (const Case& k :
       {Case{"low quality", QualitySetting::Low, 1.5f}, Case{"at rest", QualitySetting::High, 0.0f}}) {
    SCOPED_TRACE(k.name);
    Build(k.quality);
    EXPECT_EQ(rotator->AllowSkidMarks, k.quality != QualitySetting::Low);
    // Even Drive(0) would press the accelerator, so the car at rest must skip the call.
    if (k.driveFor > 0.0f) Drive(k.driveFor);
    Drift(true);
    Run(0.5f);
    EXPECT_EQ(marks->markCount(), 0);
    EXPECT_EQ(rotator->lastSkidmark, -1);
    Destroy(car.object);
    // The frame lets the old car go before the next Build, which also makes a new SkidMarks, so
    // the count starts again from zero.
    Step();
  }
}

}  // namespace
}  // namespace hl
