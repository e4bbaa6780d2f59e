#pragma once
// The splash screen's interface over its backdrop: the game's title across the sky, the progress bar low
// on the screen and the version in the corner, with the SplashManager that fills the bar and moves on to
// the main menu. Everything stays clear of the car in the middle of the picture.
#include "platform/core/MathUtil.h"

namespace hl {

class GlobalManager;
class SplashManager;

struct SplashScreenLook {
  static constexpr Color kTitle{1.0f, 1.0f, 1.0f, 1};
  static constexpr Color kBarTrack{0.10f, 0.14f, 0.24f, 0.85f};
  static constexpr Color kBarFill{1.0f, 0.62f, 0.10f, 1};
  static constexpr Color kVersion{0.92f, 0.94f, 1.0f, 1};
};

// Makes the splash interface and its controller in the active scene.
SplashManager* BuildSplashScreen(GlobalManager* global);

}  // namespace hl
