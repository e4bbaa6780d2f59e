/*
 * Checks the conversion from hue, saturation and value to RGB at the corners of the wheel and
 * between them, and the blending of two colours.
 */
#include <gtest/gtest.h>

#include "platform/core/MathUtil.h"

namespace hl {
namespace {

TEST(ColorMath, HsvToRgbAroundTheWheel) {
  struct Case {
    float h, s, v;
    Color rgb;
  };
  // Hue counts in full turns, so 1.25 equals 0.25, halfway between yellow at 1/6 and green at 2/6,
  // hence red 0.5. A NaN hue must come out as red.
  const Case cases[] = {
      {0.0f, 1, 1, {1, 0, 0, 1}},
      {1.0f / 6, 1, 1, {1, 1, 0, 1}},
      {2.0f / 6, 1, 1, {0, 1, 0, 1}},
      {0.5f, 1, 1, {0, 1, 1, 1}},
      {4.0f / 6, 1, 1, {0, 0, 1, 1}},
      {5.0f / 6, 1, 1, {1, 0, 1, 1}},
      {1.0f, 1, 1, {1, 0, 0, 1}},
      {0.25f, 0.5f, 0.8f, {0.6f, 0.8f, 0.4f, 1}},
      {0.3f, 0, 0.7f, {0.7f, 0.7f, 0.7f, 1}},
      {0.9f, 1, 0, {0, 0, 0, 1}},
      {1.25f, 1, 1, {0.5f, 1, 0, 1}},
      {NAN, 1, 1, {1, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    const Color got = Colors::HSVToRGB(c.h, c.s, c.v);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], c.rgb[k], 1e-5f) << "h=" << c.h << " component " << k;
  }
}

TEST(ColorMath, LerpClampsItsParameter) {
  const Color a{0, 0.5f, 1, 1}, b{1, 0.5f, 0, 0};
  EXPECT_EQ(Colors::Lerp(a, b, -1.0f), a);
  EXPECT_EQ(Colors::Lerp(a, b, 2.0f), b);
  const Color mid = Colors::Lerp(a, b, 0.25f);
  EXPECT_FLOAT_EQ(mid.r, 0.25f);
  EXPECT_FLOAT_EQ(mid.b, 0.75f);
  EXPECT_FLOAT_EQ(mid.a, 0.75f);
}

}  // namespace
}  // namespace hl
