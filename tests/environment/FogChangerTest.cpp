/*
 * Checks that FogChanger copies a preset into the global RenderSettings, tints the directional
 * light and shows the preset's number on a label. A frame must run after Make, since starting
 * applies the first preset; ChangeFog then moves on by one and wraps at the end. RenderSettings
 * and the diagnostics outlive a test, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "environment/FogChanger.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Text.h"

namespace hl {
namespace {

class FogChangerTest : public EngineTest {
 protected:
  Light* sun = GameObject::Create("Sun")->AddComponent<Light>();
  Text* label = GameObject::Create("FogIndex")->AddComponent<Text>();

  void SetUp() override {
    RenderSettings::Reset();
    Debug::ClearDiagnostics();
  }
  void TearDown() override {
    // The engine is torn down first, so the settings are reset after its objects have had their
    // last chance to change them.
    EngineTest::TearDown();
    RenderSettings::Reset();
  }
  FogChanger* Make(std::vector<FogSetting> fogs) {
    return GameObject::Create("Fog")->AddComponentWith<FogChanger>([&](FogChanger& f) {
      f.Fogs = std::move(fogs);
      f.DirectionalLight = sun;
      f.FogIndex_text = label;
    });
  }
};

// Each preset also carries values for the parameters its type does not use, such as a density of
// 0.5 here. Copying one of those by mistake would overwrite a marker in the first test and be
// noticed.
const FogSetting kDusk{{0.8f, 0.4f, 0.2f, 1}, 20, 150, 0.5f, FogType::linear};
const FogSetting kHaze{{0.6f, 0.7f, 0.9f, 1}, 1, 2, 0.03f, FogType::exponential};
const FogSetting kSmog{{0.3f, 0.3f, 0.25f, 1}, 3, 4, 0.07f, FogType::squaredExponential};

// Compares red, green and blue only; alpha is left out.
void ExpectColorEq(const Color& a, const Color& b) {
  EXPECT_FLOAT_EQ(a.r, b.r);
  EXPECT_FLOAT_EQ(a.g, b.g);
  EXPECT_FLOAT_EQ(a.b, b.b);
}

TEST_F(FogChangerTest, EachFogTypeSetsItsModeAndOnlyItsOwnParameters) {
  struct Case {
    FogSetting preset;
    FogMode mode;
  };
  const Case cases[] = {
      {kDusk, FogMode::Linear}, {kHaze, FogMode::Exponential}, {kSmog, FogMode::ExponentialSquared}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.preset._fogType));
    RenderSettings::Reset();
    RenderSettings::fogDensity = -1.0f;  // markers: a kind that does not use a parameter leaves it alone
    RenderSettings::fogStartDistance = -2.0f;
    RenderSettings::fogEndDistance = -3.0f;
    FogChanger* f = Make({c.preset});
    Frames(1);  // Start applies preset 0
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogMode, c.mode);
    ExpectColorEq(RenderSettings::fogColor, c.preset._color);
    ExpectColorEq(sun->color, c.preset._color);
    // The label counts from one while index counts from zero.
    EXPECT_EQ(label->text, "1");
    if (c.mode == FogMode::Linear) {
      EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 20.0f);
      EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 150.0f);
      EXPECT_FLOAT_EQ(RenderSettings::fogDensity, -1.0f);
      // Halfway through the fog: (150 - 85) / (150 - 20) = 65 / 130 = 0.5.
      EXPECT_FLOAT_EQ(RenderSettings::FogFactor(85.0f), 0.5f);
    } else {
      EXPECT_FLOAT_EQ(RenderSettings::fogDensity, c.preset.Density);
      EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, -2.0f);
      EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, -3.0f);
    }
    // The next preset gets a new FogChanger, so the old one is removed first.
    Destroy(f->gameObject());
    Frames(1);
  }
}

TEST_F(FogChangerTest, ChangeFogStepsThroughThePresetsAndWrapsToTheFirstShowingOne) {
  FogChanger* f = Make({kDusk, kHaze, kSmog});
  f->index = 2;  // whatever the scene was saved with, the first preset is what a track starts in
  Frames(1);
  EXPECT_EQ(f->index, 0);
  f->ChangeFog();
  EXPECT_EQ(label->text, "2");
  EXPECT_EQ(RenderSettings::fogMode, FogMode::Exponential);
  f->ChangeFog();
  EXPECT_EQ(f->index, 2);
  EXPECT_EQ(label->text, "3");
  ExpectColorEq(sun->color, kSmog._color);
  f->ChangeFog();  // past the last
  EXPECT_EQ(f->index, 0);
  EXPECT_EQ(label->text, "1");
  EXPECT_EQ(RenderSettings::fogMode, FogMode::Linear);
  ExpectColorEq(RenderSettings::fogColor, kDusk._color);
  ExpectColorEq(sun->color, kDusk._color);
  EXPECT_TRUE(Debug::Diagnostics().empty());
}

TEST_F(FogChangerTest, NoPresetsOrAMissingSunAndLabelAreReportedOrSkippedWithoutHarm) {
  FogChanger* empty = Make({});
  Frames(1);
  // With an empty list there is nothing to step to, so the index has to stay at 0 and the fog off.
  empty->ChangeFog();
  EXPECT_EQ(empty->index, 0);
  EXPECT_FALSE(RenderSettings::fog);
  ASSERT_FALSE(Debug::Diagnostics().empty());
  EXPECT_NE(Debug::Diagnostics().back().find("no fog presets"), std::string::npos);

  // No light and no label are set here; the fog itself must still change.
  FogChanger* bare = GameObject::Create("Bare")->AddComponentWith<FogChanger>([](FogChanger& f) {
    f.Fogs = {kHaze, kSmog};
  });
  Frames(1);
  // Steps from preset 0 to preset 1, the squared exponential one.
  bare->ChangeFog();
  EXPECT_EQ(RenderSettings::fogMode, FogMode::ExponentialSquared);
  bare->index = 7;  // broken authoring data: the next change starts over instead of reading past the end
  bare->ChangeFog();
  EXPECT_EQ(bare->index, 0);
  EXPECT_EQ(RenderSettings::fogMode, FogMode::Exponential);
}

}  // namespace
}  // namespace hl
