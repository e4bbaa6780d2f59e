/*
 * Drives the engine with chosen frame times and counts the fixed and ordinary updates that a
 * component receives. The tests check that fixed steps follow scaled time at 0.02 seconds each,
 * that scaled and real time advance separately, and that one very long frame yields a limited
 * number of steps.
 */
#include <vector>

#include "TestEngine.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace hl {
namespace {

class StepCounter : public Component {
 public:
  int fixed = 0, updates = 0;
  std::vector<float> fixedDeltas;
  void FixedUpdate() override {
    ++fixed;
    fixedDeltas.push_back(Time::deltaTime());
    EXPECT_TRUE(Time::inFixedTimeStep());
  }
  void Update() override { ++updates; }
};

class FrameLoopTest : public EngineTest {
 protected:
  StepCounter* counter = GameObject::Create("c")->AddComponent<StepCounter>();
};

TEST_F(FrameLoopTest, FixedStepsFollowScaledTime) {
  struct Case {
    float scale, frameTime;
    int frames, expectedSteps;
  };
  const Case cases[] = {
      {1.0f, 0.02f, 50, 50},     // one step a frame
      {0.5f, 0.02f, 50, 25},     // half as often
      {0.0f, 0.02f, 50, 0},      // paused: none
      {1.0f, 1.0f / 60, 60, 50},  // 60 fps: 50 steps a second
      {0.8f, 0.02f, 100, 80},
      {1.0f, 0.1f, 10, 50},      // five steps in a long frame
  };
  for (const Case& c : cases) {
    Engine* e = &engine;
    (void)e;
    counter->fixed = 0;
    Time::SetTimeScale(c.scale);
    for (int i = 0; i < c.frames; ++i) engine.Frame(c.frameTime);
    // One step either way is accepted, because sums of float frame times such as 60 times 1/60 can
    // land just short of a step boundary.
    EXPECT_NEAR(counter->fixed, c.expectedSteps, 1) << "scale " << c.scale << " dt " << c.frameTime;
  }
  for (float d : counter->fixedDeltas) EXPECT_FLOAT_EQ(d, 0.02f);
}

TEST_F(FrameLoopTest, ExactStepCountAtTheReferenceFrameTime) {
  Frames(50);
  EXPECT_EQ(counter->fixed, 50);
  EXPECT_EQ(counter->updates, 50);
  EXPECT_NEAR(Time::time(), 1.0, 1e-5);
}

TEST_F(FrameLoopTest, ScaledAndRealTimeRunSideBySide) {
  Time::SetTimeScale(0.25f);
  Frames(10, 0.1f);
  EXPECT_NEAR(Time::time(), 0.25, 1e-5);
  EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-5);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.025f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  EXPECT_EQ(Time::frameCount(), 10u);
}

TEST_F(FrameLoopTest, AHitchRunsABoundedNumberOfSteps) {
  engine.Frame(5.0f);
  // Five seconds would hold 250 steps of 0.02; only 16 or 17 run, about a third of a second's
  // worth.
  EXPECT_LE(counter->fixed, 17);
  EXPECT_GE(counter->fixed, 16);
  Time::SetTimeScale(-2.0f);
  // A negative scale is clamped to zero, so time never runs backwards.
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

}  // namespace
}  // namespace hl
