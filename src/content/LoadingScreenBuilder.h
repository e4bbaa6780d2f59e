#pragma once
// The loading screen as the menu and race scenes have it: a full-screen canvas over everything with a dark
// background, the game's title, a tip, the race-info group (mode and level), the progress bar and the
// version, animated in and out by "LoadingIn" and "LoadingOut" (a fade of the whole screen with a short
// slide of its panel). It is built hidden; the scene's controller shows it.
#include <span>

#include "platform/core/MathUtil.h"

namespace hl {

class Animator;
class GlobalManager;
class Loading;
class Transform;

struct LoadingLook {
  static constexpr Color kBackground{0.05f, 0.07f, 0.12f, 1};
  static constexpr Color kTitle{1.0f, 1.0f, 1.0f, 1};
  static constexpr Color kAccent{0.15f, 0.90f, 1.0f, 1};
  static constexpr Color kText{0.85f, 0.88f, 0.95f, 1};
  static constexpr Color kBarTrack{0.16f, 0.19f, 0.26f, 1};
  static constexpr int kSortingOrder = 100;  // above every other screen of the scene
  static constexpr float kClipSeconds = 0.3f;
  static constexpr float kSlide = 60.0f;  // canvas units the panel travels while it fades
};

// The tips the screen picks from.
std::span<const char* const> LoadingTips();

// Makes the screen under `parent` (the scene's root when null), wired to `global` for the race info.
Loading* BuildLoadingScreen(GlobalManager* global, Transform* parent = nullptr);

// Gives the screen's animator its in- and out-clips; the out-clip ends with the event that calls the
// screen's DeInitialize. Expects the screen's object to hold a CanvasGroup and a "Panel" child.
void AddLoadingClips(Animator& animator, Loading& loading);

}  // namespace hl
