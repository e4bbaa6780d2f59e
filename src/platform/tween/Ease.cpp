/*
 * Maps progress to the eased share of a change with closed formulas and no stored state.
 * EvaluateEase clamps t and then selects a formula; the helpers are called from there and count on
 * t lying in 0..1. Curves written in two halves switch at t = 0.5, where both halves give 0.5, so
 * the value does not jump.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/core/MathUtil.h"

namespace hl {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kHalfPi = Mathf::PI * 0.5f;

// Four parabolas of equal steepness: the first climbs from 0 to 1 at t = 1/2.75, and the later
// ones start and end at 1 with lows of 0.75, 0.9375 and 0.984375. For t = 0.5 the second applies:
// the shifted t is about -0.045 and the result about 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float OutElastic(float t) {
  // The ends are returned outright because the formula misses 1 slightly: at t = 1 it gives about
  // 1.0005.
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  constexpr float c = (2.0f * Mathf::PI) / 3.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c) + 1.0f;
}

float InOutElastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  constexpr float c = (2.0f * Mathf::PI) / 4.5f;
  // The phase makes the sine -1 at t = 0.5, so both branches below meet there.
  const float s = std::sin((20.0f * t - 11.125f) * c);
  return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * s) / 2.0f
                  : (std::pow(2.0f, -20.0f * t + 10.0f) * s) / 2.0f + 1.0f;
}

float InOutPow(float t, float p) {
  // With p = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
  return t < 0.5f ? std::pow(2.0f * t, p) / 2.0f : 1.0f - std::pow(-2.0f * t + 2.0f, p) / 2.0f;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
  t = Mathf::Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -(std::cos(Mathf::PI * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      return InOutPow(t, 2.0f);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
      return InOutPow(t, 3.0f);
    case Ease::InQuart:
      return std::pow(t, 4.0f);
    case Ease::OutQuart:
      return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart:
      return InOutPow(t, 4.0f);
    case Ease::InQuint:
      return std::pow(t, 5.0f);
    case Ease::OutQuint:
      return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint:
      return InOutPow(t, 5.0f);
    case Ease::InExpo:
      // 2^-10 is about 0.001, so without the test the curve would start slightly above 0.
      return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f || t >= 1.0f) return t;
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                      : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBack:
      // The square term outweighs the cubic one early on, so the value dips below 0 (about -0.088
      // at t = 0.5) before reaching 1.
      return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      const float u = 2.0f * t;
      return t < 0.5f
                 ? (u * u * ((kBackInOut + 1.0f) * u - kBackInOut)) / 2.0f
                 : ((u - 2.0f) * (u - 2.0f) * ((kBackInOut + 1.0f) * (u - 2.0f) + kBackInOut) + 2.0f) / 2.0f;
    }
    case Ease::InElastic:
      return 1.0f - OutElastic(1.0f - t);
    case Ease::OutElastic:
      return OutElastic(t);
    case Ease::InOutElastic:
      return InOutElastic(t);
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                      : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value that matches no enumerator, which then eases linearly.
  return t;
}

}  // namespace hl
