// The shell's panels laid out on the 1280x720 reference canvas must stay usable at every window shape:
// every shown button on screen, thumb-sized and apart from the others, and no button or text under the ad
// banners (the small one at the top centre on every panel, the large one at the bottom right on the quit
// dialog, which shows it), at the banners' real sizes in density-independent pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/menu/HomeScreensBuilder.h"
#include "content/menu/SelectionScreensBuilder.h"
#include "menu/Home.h"
#include "menu/LevelSelection.h"
#include "menu/MainMenuManager.h"
#include "menu/ModeSelection.h"
#include "menu/TopBar.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/sdk/AdTypes.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/AnimatorSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "progress/ModeCatalog.h"
#include "services/QuitM.h"
#include "services/StoreLinks.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
bool Inside(const Rect& inner, const Rect& outer) {
  const float slack = 0.5f;
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}
Rect ScreenRect(const Component& c) { return c.gameObject()->GetComponent<RectTransform>()->ScreenRect(); }

struct ScreenSize {
  int width, height;
};

class ShellLayout : public ::testing::TestWithParam<ScreenSize> {
 protected:
  void SetUp() override {
    engine.AddSystem<AnimatorSystem>();
    engine.AddSystem<TweenSystem>();
    Screen::SetSize(GetParam().width, GetParam().height);
    gm.playerData.isTutorialCompleted = true;  // the top bar shows, no highlight
    ASSERT_TRUE(modes.LoadDefault());
    menu = GameObject::Create("Menu")->AddComponentWith<MainMenuManager>(
        [this](MainMenuManager& m) { m.GM = &gm; });
    links.storeWebAddress = "https://play.google.com";
    links.developerPageId = "x";
  }
  void TearDown() override { Screen::Reset(); }

  void Open(Menu& panel) {
    panel.Initialize();
    for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60.0f);  // past the in-clip
  }

  Rect SmallBanner() const {
    const AdSize s = AdSize::Banner();
    const float w = static_cast<float>(s.WidthInPixels()), h = static_cast<float>(s.HeightInPixels());
    return {(static_cast<float>(Screen::width()) - w) * 0.5f, static_cast<float>(Screen::height()) - h, w, h};
  }
  Rect LargeBanner() const {
    const AdSize s = AdSize::MediumRectangle();
    const float w = static_cast<float>(s.WidthInPixels()), h = static_cast<float>(s.HeightInPixels());
    return {static_cast<float>(Screen::width()) - w, 0.0f, w, h};
  }

  // A button in a scroll view is clipped to the view: the view is checked against the screen instead.
  void ExpectUsable(Component& root, const char* screen, bool largeBanner = false) {
    const Rect display{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const float scale = root.GetComponent<Canvas>()->scaleFactor();
    std::vector<Button*> all;
    root.gameObject()->GetComponentsInChildren<Button>(all);
    std::vector<Button*> shown;
    for (Button* b : all)
      if (b->gameObject()->activeInHierarchy()) shown.push_back(b);
    ASSERT_FALSE(shown.empty()) << screen;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const Rect r = ScreenRect(*shown[i]);
      const std::string& name = shown[i]->gameObject()->name;
      const ScrollRect* view = nullptr;
      for (Transform* t = shown[i]->transform().parent(); t && !view; t = t->parent())
        view = t->gameObject()->GetComponent<ScrollRect>();
      if (view) {  // clipped to the view, which must be on screen
        EXPECT_TRUE(Inside(view->ViewportScreenRect(), display)) << screen << ": the row of " << name;
      } else {
        EXPECT_TRUE(Inside(r, display)) << screen << ": " << name << " off screen";
      }
      EXPECT_GE(r.width / scale, 87.5f) << screen << ": " << name;
      EXPECT_GE(r.height / scale, 87.5f) << screen << ": " << name;
      for (std::size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(Overlap(r, ScreenRect(*shown[j])))
            << screen << ": " << name << " overlaps " << shown[j]->gameObject()->name;
    }
    ExpectClearOfBanners(root, screen, largeBanner);
  }

  void ExpectClearOfBanners(Component& root, const char* screen, bool largeBanner) {
    std::vector<RectTransform*> parts;
    std::vector<Button*> buttons;
    std::vector<Text*> texts;
    root.gameObject()->GetComponentsInChildren<Button>(buttons);
    root.gameObject()->GetComponentsInChildren<Text>(texts);
    for (Button* b : buttons) parts.push_back(b->GetComponent<RectTransform>());
    for (Text* t : texts) parts.push_back(t->GetComponent<RectTransform>());
    for (RectTransform* part : parts) {
      if (!part->gameObject()->activeInHierarchy()) continue;
      const Rect r = part->ScreenRect();
      const std::string& name = part->gameObject()->name;
      EXPECT_FALSE(Overlap(r, SmallBanner())) << screen << ": " << name << " under the small banner";
      if (largeBanner)
        EXPECT_FALSE(Overlap(r, LargeBanner())) << screen << ": " << name << " under the large banner";
    }
  }

  Engine engine;
  testing::TempDataFolder folder;
  GlobalManager gm;
  ModeCatalog modes;
  StoreLinks links;
  MainMenuManager* menu = nullptr;
};

TEST_P(ShellLayout, EveryPanelIsUsableAndClearOfTheBanners) {
  HomeScreen home = BuildHome(&links);
  Open(*home.home);
  ExpectUsable(*home.home, "home");

  ModeSelectionScreen modeScreen = BuildModeSelection(modes);
  menu->ModeSelection_obj = modeScreen.panel;
  Open(*modeScreen.panel);
  ExpectUsable(*modeScreen.panel, "mode selection");

  LevelSelectionScreen levelScreen = BuildLevelSelection(12);
  Mode_SO longMode;  // a row longer than the view, scrolled to its middle
  longMode.TotalLevels = 12;
  longMode._data.isModeUnlocked = true;
  longMode._data.LevelsUnlocked = 6;
  levelScreen.panel->Mode = &longMode;
  Open(*levelScreen.panel);
  ExpectUsable(*levelScreen.panel, "level selection");

  QuitDialog quit = BuildQuitDialog();
  Open(*quit.quit);
  ExpectUsable(*quit.quit, "quit dialog", true);
}

TEST_P(ShellLayout, TheTopBarSitsInTheCornersClearOfTheBanner) {
  TopBar* bar = BuildTopBar().bar;
  bar->Initialize();
  engine.Frame(1.0f / 60.0f);
  const Rect display{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  for (Text* value : {bar->GoldValue, bar->SilverValue, bar->FuelValue}) {
    const Rect pill = ScreenRect(*value->transform().parent()->gameObject()->GetComponent<RectTransform>());
    EXPECT_TRUE(Inside(pill, display)) << value->transform().parent()->gameObject()->name;
    EXPECT_TRUE(Inside(ScreenRect(*value), pill));
    EXPECT_FALSE(Overlap(pill, SmallBanner())) << value->transform().parent()->gameObject()->name;
  }
  std::vector<Button*> buttons;
  bar->gameObject()->GetComponentsInChildren<Button>(buttons);
  EXPECT_TRUE(buttons.empty()) << "no shop button while there is no shop";
}

INSTANTIATE_TEST_SUITE_P(Screens, ShellLayout,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{2340, 1080},
                                           ScreenSize{1024, 768}, ScreenSize{800, 480}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace hl
