/*
 * Puts together the splash interface in one pass: a screen canvas, then the title, bar and version
 * label under its root, and last a separate controller object wired to the parts it drives.
 */
#include "content/SplashScreenBuilder.h"

#include "content/ui/UiElements.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "services/SplashManager.h"

namespace hl {

SplashManager* BuildSplashScreen(GlobalManager* global) {
  Canvas* canvas = ui::MakeScreenCanvas("Splash UI", 10);
  Transform& root = canvas->transform();
  // The title sits in the upper sky, below the very top and above the horizon's quarter line.
  ui::MakeText("Title", root, {{0.5f, 1.0f}, {0.0f, -40.0f}, {1100.0f, 130.0f}}, "HOVERLINE", 112,
               SplashScreenLook::kTitle, TextAnchor::MiddleCenter, true);
  ui::ProgressBar bar = ui::MakeProgressBar("Bar", root, {{0.5f, 0.0f}, {0.0f, 44.0f}, {720.0f, 22.0f}},
                                            SplashScreenLook::kBarTrack, SplashScreenLook::kBarFill);
  // A zero x scale starts the bar empty, while y stays at 1 to keep its height.
  bar.filler->SetLocalScale({0.0f, 1.0f, 0.0f});
  Text* version = ui::MakeText("Version", root, {{1.0f, 0.0f}, {-16.0f, 16.0f}, {240.0f, 24.0f}}, "", 18,
                               SplashScreenLook::kVersion, TextAnchor::LowerRight);
  GameObject* go = GameObject::Create("SplashManager");
  // The manager keeps pointers to the label and the filler, so both are made before it.
  return go->AddComponentWith<SplashManager>([&](SplashManager& s) {
    s._globalManager = global;
    s.VersionVal = version;
    s.Filler = bar.filler;
  });
}

}  // namespace hl
