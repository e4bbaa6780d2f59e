#pragma once
// Easing curves: progress in 0..1 mapped to the share of the change applied. Every curve maps 0 to 0 and
// 1 to 1; Back and Elastic overshoot in between.
namespace hl {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce
};

// The curve a tween uses unless told otherwise (the tween library the game was tuned with starts every
// tween on OutQuad, so an unspecified ease keeps that feel).
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to 0..1.
float EvaluateEase(Ease ease, float t);

}  // namespace hl
