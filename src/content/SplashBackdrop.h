#pragma once
// What the splash screen shows behind its bar: the game's hover car floating over its glowing pad on a
// road that runs to the horizon, under a bright sky. Built in code from boxes, lit by one warm sun.
#include "platform/core/MathUtil.h"

namespace hl {

struct SplashLook {
  static constexpr Color kSkyTop{0.08f, 0.32f, 0.82f, 1};
  static constexpr Color kSkyHorizon{0.62f, 0.84f, 1.0f, 1};
  static constexpr Color kSkyBottom{0.20f, 0.24f, 0.30f, 1};
  static constexpr Color kGround{0.30f, 0.34f, 0.40f, 1};
  static constexpr Color kCarBody{1.0f, 0.42f, 0.05f, 1};
  static constexpr Color kCockpit{0.10f, 0.16f, 0.32f, 1};
  static constexpr Color kTrim{0.95f, 0.95f, 0.95f, 1};
  static constexpr Color kPods{0.18f, 0.18f, 0.20f, 1};
  static constexpr Color kGlow{0.15f, 0.90f, 1.0f, 1};  // unlit
  static constexpr Color kAmbient{0.45f, 0.45f, 0.50f, 1};
};

// Makes the camera, the sun, the road and the car in the active scene and sets the sky.
void BuildSplashBackdrop();

}  // namespace hl
