#pragma once
// What the splash screen shows behind its title and bar: the game's hover car racing low over its glowing
// pad down a road that runs to a range of far hills, speed streaks rushing past it and two thruster trails
// behind, under an evening sky with a low sun. Built in code: a faceted wedge hull lofted from cross
// sections, boxes for the wing and pods, long thin quads for the streaks, lit by one warm sun.
#include "platform/core/MathUtil.h"

namespace hl {

struct SplashLook {
  static constexpr Color kSkyTop{0.04f, 0.18f, 0.64f, 1};
  static constexpr Color kSkyHorizon{1.0f, 0.80f, 0.64f, 1};
  static constexpr Color kSkyBottom{0.20f, 0.24f, 0.30f, 1};
  static constexpr Color kGround{0.30f, 0.34f, 0.40f, 1};
  static constexpr Color kShoulder{0.22f, 0.25f, 0.32f, 1};
  static constexpr Color kHills{0.30f, 0.26f, 0.46f, 1};
  static constexpr Color kFarHills{0.46f, 0.40f, 0.60f, 1};
  static constexpr Color kSun{1.0f, 0.94f, 0.74f, 1};  // unlit
  static constexpr Color kCarBody{1.0f, 0.42f, 0.05f, 1};
  static constexpr Color kCockpit{0.10f, 0.16f, 0.32f, 1};
  static constexpr Color kTrim{0.95f, 0.95f, 0.95f, 1};
  static constexpr Color kPods{0.26f, 0.27f, 0.32f, 1};
  static constexpr Color kGlow{0.15f, 0.90f, 1.0f, 1};    // unlit
  static constexpr Color kStreak{0.80f, 0.96f, 1.0f, 1};  // unlit, fading out along its length
  static constexpr Color kAmbient{0.45f, 0.45f, 0.50f, 1};
};

// Makes the camera, the sun, the road, the hills, the streaks and the car in the active scene and sets the
// sky.
void BuildSplashBackdrop();

}  // namespace hl
