// The whole menu scene in a window over the showroom (16:9, 4:3 and a 19.5:9 phone), for a player past the
// first race: the home with its rewards column, the daily calendar, the settings, the shop over the garage,
// the more-games panel and the mode and level rows with their SHOP. Each frame is written to
// /tmp/hoverline_tour_<screen>.png for a person to look at; on each, the touch at the middle of every button
// a player can press reaches it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "content/RaceSceneHarness.h"
#include "content/ServiceObjects.h"
#include "menu/Customization.h"
#include "menu/Garage.h"
#include "menu/Home.h"
#include "menu/LevelSelection.h"
#include "menu/MainMenuManager.h"
#include "menu/ModeSelection.h"
#include "menu/Settings.h"
#include "menu/Shop.h"
#include "menu/TopBar.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/render/Display.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Screenshot.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Window.h"
#include "progress/GlobalManager.h"
#include "services/Loading.h"
#include "support/Finger.h"
#include "support/TestWindow.h"

namespace hl {
namespace {

using testing::Finger;

// Frames run after a tap, so that the next step meets the screen the tap has opened and not the
// one it is leaving.
constexpr int kClipFrames = 40;

struct WindowSize {
  int width, height;
};

// Owns the window and the game for one window size, and offers the steps the tour is made of: tap
// something, then shoot what is in front.
class GlMainMenuTourTest : public ::testing::TestWithParam<WindowSize> {
 protected:
  // The window comes first because the renderer needs its OpenGL context. If none can be opened,
  // the skip returns with game still null.
  void SetUp() override {
    window = testing::OpenTestWindow("menu tour", GetParam().width, GetParam().height);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 context could be created (SDL_VIDEODRIVER=offscreen)";
    SetServiceOptions({false, true});
    game = std::make_unique<testing::RaceSceneHarness>();
    // Sizes are taken from the window itself and not from the test parameter, so that the pixels
    // read back and the touch positions match what was really opened.
    Display::SetSize(window->width(), window->height());
    Screen::SetSize(window->width(), window->height());
    renderer = &game->engine->AddSystem<GlRenderer>();
    ASSERT_TRUE(renderer->ok());
  }
  // The game goes first, as its engine holds the renderer, which draws with the window's context.
  // gtest calls this after a skipped SetUp too, and resetting the empty pointers then does
  // nothing.
  void TearDown() override {
    game.reset();
    SetServiceOptions({});
    window.reset();
  }

  // Writes the frame; every button of `front` (the screens in front) that can be pressed and is in view
  // takes the touch at its middle.
  void Shoot(const std::string& screen, const std::vector<GameObject*>& front) {
    // A fatal assertion in this helper leaves only the helper; the test body goes on to the next
    // screen.
    SCOPED_TRACE(screen);
    game->Frames(2);
    std::vector<std::uint8_t> pixels;
    const int w = Display::width(), h = Display::height();
    ASSERT_TRUE(renderer->ReadPixels(0, 0, w, h, pixels));
    // The window size is part of the name, so the runs for different windows do not overwrite each
    // other's pictures.
    Screenshot::WritePng(
        "/tmp/hoverline_tour_" + std::to_string(w) + "x" + std::to_string(h) + "_" + screen + ".png", w, h,
        pixels);
    // Counts the buttons really tested, because a screen whose buttons were all skipped would
    // otherwise pass.
    int checked = 0;
    for (GameObject* root : front) {
      ASSERT_NE(root, nullptr);
      std::vector<Button*> buttons;
      root->GetComponentsInChildren<Button>(buttons);
      for (Button* b : buttons) {
        if (!b->IsInteractable() || !InView(*b)) continue;
        EXPECT_EQ(Finger::Covering(*b), nullptr) << b->gameObject()->name << " is covered";
        ++checked;
      }
    }
    EXPECT_GT(checked, 0) << "nothing to press";
  }
  // Not scrolled or slid out of a masked view.
  static bool InView(const Button& b) {
    // Only the centre is tested, so a button cut in half by a mask still counts while its middle
    // shows. The walk goes up to the root and the centre must lie in each mask on the way. For a
    // mask at x 100 with width 400, a centre at 500 is in view and one at 520 is not.
    const Vector2 c = testing::ScreenCentre(b);
    for (const Transform* t = b.transform().parent(); t; t = t->parent())
      if (const auto* mask = t->gameObject()->GetComponent<RectMask2D>()) {
        const Rect r = mask->ScreenRect();
        if (c.x < r.x || c.x > r.x + r.width || c.y < r.y || c.y > r.y + r.height) return false;
      }
    return true;
  }
  // Finds the button by its caption anywhere on screen. On failure the assertion returns before
  // any frames are run.
  void Tap(const char* caption) {
    ASSERT_TRUE(finger.Tap(caption)) << caption;
    game->Frames(kClipFrames);
  }
  // Finds a button by object name below one root, which keeps apart the Close buttons of the
  // calendar and the more-games panel. Taps the first match that is interactable and then stops;
  // reaching the end of the loop means there was none.
  void TapNamed(GameObject& root, const std::string& name) {
    std::vector<Button*> buttons;
    root.GetComponentsInChildren<Button>(buttons);
    for (Button* b : buttons)
      if (b->gameObject()->name == name && b->IsInteractable()) {
        finger.Tap(*b);
        game->Frames(kClipFrames);
        return;
      }
    ADD_FAILURE() << "no " << name;
  }

  // Declared before the game, so that it would also be destroyed after it.
  std::unique_ptr<Window> window;
  std::unique_ptr<testing::RaceSceneHarness> game;
  // Not owned: the engine inside the game holds it, so it must not be used once the game is reset.
  GlRenderer* renderer = nullptr;
  // The callback looks up game when it is called, so the finger can be constructed while that
  // pointer is still null.
  Finger finger{[this](int n) { game->Frames(n); }};
};

TEST_P(GlMainMenuTourTest, EveryScreenOfTheMenu) {
  // The progress is saved before the scene is loaded, so that the menu starts for a player past
  // the tutorial.
  game->data->globalManager.playerData.isTutorialCompleted = true;
  game->data->globalManager.SaveIntoJson();
  SceneManager::LoadScene(static_cast<int>(GameScenes::MainMenu));
  // The manager does not exist until the scene is up, hence the null checks. The menu counts as
  // ready when the loading canvas is disabled, and the limit of 60 * 30 = 1800 bounds the wait.
  ASSERT_TRUE(game->RunUntil(
      [] {
        MainMenuManager* m = MainMenuManager::Instance;
        return m && m->Loading_obj && !m->Loading_obj->canvas->enabled();
      },
      60 * 30));
  MainMenuManager& menu = *MainMenuManager::Instance;
  GameObject* top = menu.Top_obj->gameObject();
  game->Frames(60);
  // The calendar is already open when the menu appears, so it is shot, claimed and closed before
  // the home screen is tested for covered buttons.
  GameObject* calendar = GameObject::Find("DailyRewardPanel");
  ASSERT_NE(calendar, nullptr);
  Shoot("daily", {calendar});
  Tap("CLAIM");
  Shoot("daily_claimed", {calendar});
  TapNamed(*calendar, "Close");
  game->Frames(60);
  // The home's Companion is passed as a root of its own so that its buttons are tested too.
  Shoot("home", {menu.Home_obj->gameObject(), menu.Home_obj->Companion, top});
  Tap("SETTINGS");
  Shoot("settings", {menu.Settings_obj->gameObject(), top});
  Tap("BACK");
  Tap("MORE");
  // The panel is reached through its GoldCrate child, whose parent holds the buttons to test.
  GameObject* more = GameObject::Find("GoldCrate")->transform().parent()->gameObject();
  Shoot("more_games", {more});
  TapNamed(*more, "Close");
  // The same caption leads to different places: PLAY on the home opens the garage, and PLAY in the
  // garage, further down, opens the modes.
  Tap("PLAY");
  Shoot("garage", {menu.Garage_obj->gameObject(), top});
  TapNamed(*top, "Shop");
  Shoot("shop", {menu.Shop_obj->gameObject(), top});
  Tap("GOLD");
  game->Frames(30);
  Shoot("shop_gold", {menu.Shop_obj->gameObject(), top});
  // One BACK has to leave the shop even after the switch to GOLD, since the next tap needs the
  // garage's CUSTOMIZE.
  Tap("BACK");
  Tap("CUSTOMIZE");
  Shoot("customize", {menu.Garage_obj->Customization_obj->gameObject(), top});
  Tap("BACK");
  Tap("PLAY");
  Shoot("modes", {menu.ModeSelection_obj->gameObject(), top});
  Tap("ARCADE");
  Shoot("levels", {menu.LevelSelection_obj->gameObject(), top});
}

// The height stays at 720 and only the width changes, so differences between the runs come from
// the aspect ratio.
INSTANTIATE_TEST_SUITE_P(Windows, GlMainMenuTourTest,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{960, 720},
                                           WindowSize{1560, 720}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace hl
