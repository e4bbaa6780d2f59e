#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TestEngine.h"
#include "environment/PS_colorChanger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace hl {
namespace {

constexpr float kDt = 1.0f / 32.0f;  // exact in binary, so timers land exactly on their thresholds

class ColorCycleTest : public EngineTest {
 protected:
  ParticleSystem* fx = nullptr;

  void Steps(int n) { Frames(n, kDt); }

  PS_colorChanger* Make(float change, float disable, float lerp = 1.0f) {
    GameObject* go = GameObject::Create("Sparks");
    fx = go->AddComponent<ParticleSystem>();
    return go->AddComponentWith<PS_colorChanger>([&](PS_colorChanger& c) {
      c.TimeToChangeColor = change;
      c.TimeToDisable = disable;
      c.LerpSpeed = lerp;
    });
  }
};

// Value and saturation of an RGB colour, to check the draw's bounds without repeating its formula.
float ValueOf(const Color& c) { return std::max({c.r, c.g, c.b}); }
float SaturationOf(const Color& c) {
  const float v = ValueOf(c);
  return v <= 0.0f ? 0.0f : (v - std::min({c.r, c.g, c.b})) / v;
}

TEST(ColorCycle, RandomColoursStayBrightAndSaturatedAndCoverTheWheel) {
  Random::InitState(7);
  int reddish = 0, greenish = 0, blueish = 0;
  for (int i = 0; i < 600; ++i) {
    const Color c = PS_colorChanger::RandomColor();
    ASSERT_GE(ValueOf(c), 0.7f - 1e-5f);
    ASSERT_LE(ValueOf(c), 1.0f + 1e-5f);
    ASSERT_GE(SaturationOf(c), 0.8f - 1e-4f);
    ASSERT_LE(SaturationOf(c), 1.0f + 1e-5f);
    ASSERT_FLOAT_EQ(c.a, 1.0f);
    if (ValueOf(c) == c.r) ++reddish;
    if (ValueOf(c) == c.g) ++greenish;
    if (ValueOf(c) == c.b) ++blueish;
  }
  EXPECT_GT(reddish, 150);  // the hue is drawn over the whole wheel, not a slice of it
  EXPECT_GT(greenish, 150);
  EXPECT_GT(blueish, 150);
}

TEST_F(ColorCycleTest, TheSameSeedGivesTheSameColoursAndADifferentOneOthers) {
  auto run = [&](std::uint64_t seed) {
    Random::InitState(seed);
    PS_colorChanger* c = Make(0.5f, 100.0f);
    std::vector<Color> seen{c->colorM};
    for (int i = 0; i < 4; ++i) {
      Steps(16);  // 0.5 s: one change
      seen.push_back(c->colorM);
    }
    Destroy(c->gameObject());
    Steps(1);
    return seen;
  };
  const auto a = run(11), b = run(11), other = run(12);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, other);
  for (std::size_t i = 1; i < a.size(); ++i) EXPECT_NE(a[i], a[i - 1]) << "a new target at change " << i;
}

TEST_F(ColorCycleTest, StartColourBeginsAtTheTargetAndEasesTowardsEachNewOne) {
  Random::InitState(3);
  PS_colorChanger* c = Make(1.0f, 100.0f, 2.0f);
  EXPECT_EQ(fx->startColor, c->colorM);  // made its start colour at creation
  Steps(32);                             // 1 s: the first change picks a new target
  const Color from = fx->startColor, to = c->colorM;
  ASSERT_NE(from, to);
  Steps(1);  // t = frame time x LerpSpeed
  const Color expected = glm::mix(from, to, 2.0f * kDt);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(fx->startColor[k], expected[k], 1e-5f);
  Steps(28);  // well within the next change: most of the way there
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(fx->startColor[k], to[k], 0.2f * std::abs(to[k] - from[k]) + 1e-4f);
}

TEST_F(ColorCycleTest, DisablesAtTheFirstChangeAfterItsTimeIsUp) {
  struct Case {
    float change, disable;
    int framesUntilOff;
  };
  const Case cases[] = {
      {0.5f, 0.125f, 16},  // TimeToDisable below TimeToChangeColor: off at the first change
      {0.5f, 0.75f, 32},   // past the time at 0.75 s, so off at the change at 1.0 s
      {0.5f, 1.0f, 48},    // exactly 1.0 s at the second change is not past it yet
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.disable);
    PS_colorChanger* c = Make(k.change, k.disable);
    GameObject* go = c->gameObject();
    Steps(k.framesUntilOff - 1);
    EXPECT_TRUE(go->activeSelf());
    Steps(1);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FLOAT_EQ(c->timerToChange, 0.0f);
    Destroy(go);
    Steps(1);
  }
}

TEST_F(ColorCycleTest, PausedTimeHoldsTheCycle) {
  PS_colorChanger* c = Make(0.125f, 0.0f);
  Time::SetTimeScale(0.0f);
  Steps(20);
  EXPECT_TRUE(c->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(c->timerDisable, 0.0f);
  Time::SetTimeScale(1.0f);
  Steps(4);
  EXPECT_FALSE(c->gameObject()->activeSelf());
}

}  // namespace
}  // namespace hl
