// The loading screen and the notification pop-up as a player sees them in a 1280x720 window; the frames are
// written to /tmp/hoverline_loading.png and /tmp/hoverline_notification.png for a person to look at.
#include "../platform/render/GlUiWindow.h"
#include "content/LoadingScreenBuilder.h"
#include "content/NotificationPopupBuilder.h"
#include "content/ui/GameSprites.h"
#include "platform/render/Screenshot.h"
#include "platform/tween/TweenSystem.h"
#include "progress/GlobalManager.h"
#include "progress/Mode_SO.h"
#include "services/Loading.h"
#include "services/NotificationUI.h"

namespace hl {
namespace {

class GlScreenBuildersTest : public GlUiTestBase<1280, 720> {};

TEST_F(GlScreenBuildersTest, TheLoadingScreenCoversTheSceneAndItsBarFillsFromTheLeft) {
  RegisterGameSprites();
  GlobalManager global;
  Mode_SO mode;
  mode.Type = ModeType::MegaRamp;
  global.CurrentMode = &mode;
  global.CurrentLevel = 7;
  global.activeScene = GameScenes::GamePlay;
  Loading* screen = BuildLoadingScreen(&global);
  screen->Initialize();
  screen->FillerScaler->SetLocalScale({0.3f, 1.0f, 0.0f});
  Draw();
  Screenshot::WritePng("/tmp/hoverline_loading.png", Display::width(), Display::height(), pixels);
  for (Vector2 corner : {Vector2(3, 3), Vector2(1276, 716), Vector2(3, 716), Vector2(1276, 300)})
    EXPECT_TRUE(Near(At(corner), LoadingLook::kBackground))
        << "background at " << corner.x << "," << corner.y;
  // The bar: 900 wide, centred, 60 above the bottom edge; 30 % filled from its left end.
  const int barY = 60 + 13, left = 640 - 450 + 4;
  const float inner = 900 - 8;
  EXPECT_TRUE(Near(At(left + static_cast<int>(inner * 0.15f), barY), LoadingLook::kAccent, 0.2f));
  EXPECT_FALSE(Near(At(left + static_cast<int>(inner * 0.6f), barY), LoadingLook::kAccent, 0.2f));
  Sprites::Clear();
}

TEST_F(GlScreenBuildersTest, TheNotificationShowsItsColouredFrameAndMessage) {
  engine.AddSystem<TweenSystem>();
  RegisterGameSprites();
  NotificationUI* note = BuildNotificationPopup();
  note->ShowGenaralNotification("Level Fail! You are Eliminated", false);
  for (int i = 0; i < 20; ++i) engine.Frame(0.02f);
  Draw();
  Screenshot::WritePng("/tmp/hoverline_notification.png", Display::width(), Display::height(), pixels);
  // The frame's left edge, half way up the card (centred 150 below the top, 640 wide).
  EXPECT_TRUE(Near(At(640 - 320 + 2, 720 - 150), NotificationLook::kBadNews, 0.1f));
  EXPECT_TRUE(Near(At(20, 20), Colors::White)) << "the rest of the screen is left alone";
  Sprites::Clear();
}

}  // namespace
}  // namespace hl
