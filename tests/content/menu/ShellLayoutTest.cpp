// The shell's panels laid out on the 1280x720 reference canvas must stay usable at every window shape:
// every shown button on screen, thumb-sized and apart from the others, and no button or text under the ad
// banners (the small one at the top centre on every panel, the large one at the bottom right on the quit
// dialog, which shows it), at the banners' real sizes in density-independent pixels. What is on screen
// together is checked together: the home with its rewards column, and every panel under the top bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/menu/HomeScreensBuilder.h"
#include "content/menu/MenuData.h"
#include "content/menu/SelectionScreensBuilder.h"
#include "content/menu/SettingsPanelBuilder.h"
#include "content/menu/ShopPanelBuilder.h"
#include "content/menu/TimedRewardsBuilder.h"
#include "menu/Home.h"
#include "menu/LevelSelection.h"
#include "menu/MainMenuManager.h"
#include "menu/ModeSelection.h"
#include "menu/Settings.h"
#include "menu/Shop.h"
#include "menu/TopBar.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/sdk/AdTypes.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/AnimatorSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "progress/ModeCatalog.h"
#include "services/QuitM.h"
#include "services/StoreLinks.h"
#include "support/LayoutChecks.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

using testing::Inside;
using testing::Overlap;
using testing::ScreenRect;
using testing::ScreenSize;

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

  // What of a button the player can see: a button in a scroll view or under a mask is clipped to it (and
  // the clip must be on screen); empty when it is scrolled out of view.
  Rect Visible(const Button& button, const char* screen) const {
    const Rect display{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    Rect r = ScreenRect(button);
    for (const Transform* t = button.transform().parent(); t; t = t->parent()) {
      Rect clip;
      if (const auto* view = t->gameObject()->GetComponent<ScrollRect>())
        clip = view->ViewportScreenRect();
      else if (const auto* mask = t->gameObject()->GetComponent<RectMask2D>())
        clip = mask->ScreenRect();
      else
        continue;
      EXPECT_TRUE(Inside(clip, display)) << screen << ": the view of " << button.gameObject()->name;
      const float x0 = std::max(r.x, clip.x), y0 = std::max(r.y, clip.y);
      const float x1 = std::min(r.x + r.width, clip.x + clip.width);
      const float y1 = std::min(r.y + r.height, clip.y + clip.height);
      r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return r;
  }

  // Every shown button of `roots` (what is on screen at once) on screen, thumb-sized and clear of the
  // others, and clear of the banners.
  void ExpectUsable(const std::vector<Component*>& roots, const char* screen, bool largeBanner = false) {
    const Rect display{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const float scale = roots.front()->GetComponent<Canvas>()->scaleFactor();
    std::vector<Button*> shown;
    for (Component* root : roots) {
      std::vector<Button*> all;
      root->gameObject()->GetComponentsInChildren<Button>(all);
      for (Button* b : all)
        if (b->gameObject()->activeInHierarchy()) shown.push_back(b);
    }
    ASSERT_FALSE(shown.empty()) << screen;
    std::vector<Rect> visible;
    for (Button* b : shown) visible.push_back(Visible(*b, screen));
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const Rect r = ScreenRect(*shown[i]);
      const std::string& name = shown[i]->gameObject()->name;
      if (visible[i].width <= 0.0f || visible[i].height <= 0.0f) continue;  // scrolled out of view
      EXPECT_TRUE(Inside(visible[i], display)) << screen << ": " << name << " off screen";
      EXPECT_GE(r.width / scale, 87.5f) << screen << ": " << name;
      EXPECT_GE(r.height / scale, 87.5f) << screen << ": " << name;
      for (std::size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(Overlap(visible[i], visible[j]))
            << screen << ": " << name << " overlaps " << shown[j]->gameObject()->name;
    }
    for (Component* root : roots) ExpectClearOfBanners(*root, screen, largeBanner);
  }
  void ExpectUsable(Component& root, const char* screen, bool largeBanner = false) {
    ExpectUsable(std::vector<Component*>{&root}, screen, largeBanner);
  }

  // Nothing of a panel under the top bar may hide a balance or the bar's shop button.
  void ExpectClearOfTheTopBar(Component& root, const TopBarScreen& bar, const char* screen) {
    std::vector<Rect> barParts{ScreenRect(*bar.shop)};
    for (Text* value : {bar.bar->GoldValue, bar.bar->SilverValue, bar.bar->FuelValue})
      barParts.push_back(
          ScreenRect(*value->transform().parent()->gameObject()->GetComponent<RectTransform>()));
    std::vector<Button*> buttons;
    std::vector<Text*> texts;
    root.gameObject()->GetComponentsInChildren<Button>(buttons);
    root.gameObject()->GetComponentsInChildren<Text>(texts);
    std::vector<const Component*> parts(buttons.begin(), buttons.end());
    parts.insert(parts.end(), texts.begin(), texts.end());
    for (const Component* part : parts) {
      if (!part->gameObject()->activeInHierarchy()) continue;
      for (const Rect& barPart : barParts)
        EXPECT_FALSE(Overlap(ScreenRect(*part), barPart))
            << screen << ": " << part->gameObject()->name << " under the top bar";
    }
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
  TopBarScreen bar = BuildTopBar(true);
  Open(*bar.bar);
  HomeScreen home = BuildHome(&links);
  Open(*home.home);
  ExpectUsable(*home.home, "home");

  ModeSelectionScreen modeScreen = BuildModeSelection(modes, true);
  menu->ModeSelection_obj = modeScreen.panel;
  Open(*modeScreen.panel);
  ExpectUsable(*modeScreen.panel, "mode selection");
  ExpectClearOfTheTopBar(*modeScreen.panel, bar, "mode selection");

  LevelSelectionScreen levelScreen = BuildLevelSelection(12, true);
  Mode_SO longMode;  // a row longer than the view, scrolled to its middle
  longMode.TotalLevels = 12;
  longMode._data.isModeUnlocked = true;
  longMode._data.LevelsUnlocked = 6;
  levelScreen.panel->Mode = &longMode;
  Open(*levelScreen.panel);
  ExpectUsable(*levelScreen.panel, "level selection");
  ExpectClearOfTheTopBar(*levelScreen.panel, bar, "level selection");

  QuitDialog quit = BuildQuitDialog();
  Open(*quit.quit);
  ExpectUsable(*quit.quit, "quit dialog", true);
}

// A first run shows no rewards column: the home stands in the middle of the screen, usable as ever.
TEST_P(ShellLayout, AHomeWithoutTheRewardsColumnStandsInTheMiddle) {
  HomeScreen home = BuildHome(&links, true, false);
  Open(*home.home);
  ExpectUsable(*home.home, "first-run home");
  const float middle = static_cast<float>(Screen::width()) * 0.5f;
  for (const Button* b : {home.play, home.moreGames})
    EXPECT_NEAR(ScreenRect(*b).center().x, middle, 1.0f) << b->gameObject()->name;
  EXPECT_NEAR(ScreenRect(*home.settings).center().x + ScreenRect(*home.shop).center().x, 2.0f * middle, 1.0f);
}

// The home as the menu shows it: its SETTINGS and SHOP, the rewards column at the left edge, the top bar.
TEST_P(ShellLayout, TheHomeItsRewardsColumnAndTheTopBarShareTheScreen) {
  MenuData data;
  std::string error;
  ASSERT_TRUE(data.LoadDefault(&error)) << error;
  TopBarScreen bar = BuildTopBar(true);
  Open(*bar.bar);
  HomeScreen home = BuildHome(&links, true);
  TimedRewards rewards = BuildTimedRewards(gm, data);
  rewards.dailyPanel->gameObject()->SetActive(false);
  home.home->Companion = rewards.column->gameObject();
  Open(*home.home);
  ASSERT_TRUE(rewards.column->gameObject()->activeInHierarchy()) << "the column shows with the home";
  ASSERT_TRUE(home.settings->gameObject()->activeInHierarchy());
  ASSERT_TRUE(home.shop->gameObject()->activeInHierarchy());
  ExpectUsable({home.home, rewards.column, bar.bar}, "home with the rewards and the top bar");
  ExpectClearOfTheTopBar(*home.home, bar, "home");
  ExpectClearOfTheTopBar(*rewards.column, bar, "rewards column");
  // The column's readouts stay clear of the home's buttons.
  std::vector<Text*> readouts;
  rewards.column->gameObject()->GetComponentsInChildren<Text>(readouts);
  std::vector<Button*> homeButtons;
  home.home->gameObject()->GetComponentsInChildren<Button>(homeButtons);
  for (Text* t : readouts)
    for (Button* b : homeButtons)
      if (b->gameObject()->activeInHierarchy())
        EXPECT_FALSE(Overlap(ScreenRect(*t), ScreenRect(*b)))
            << t->gameObject()->name << " under " << b->gameObject()->name;
}

// The settings panel and the shop under the top bar, and the two pop-ups the rewards column opens.
TEST_P(ShellLayout, TheSettingsTheShopAndTheRewardPopupsAreUsable) {
  MenuData data;
  std::string error;
  ASSERT_TRUE(data.LoadDefault(&error)) << error;
  TopBarScreen bar = BuildTopBar(true);
  Open(*bar.bar);
  SettingsPanel settings = BuildSettingsPanel(gm, data, nullptr);
  Open(*settings.settings);
  ExpectUsable(*settings.settings, "settings");
  ExpectClearOfTheTopBar(*settings.settings, bar, "settings");
  Shop* shop = BuildShopPanel(gm, data);
  Open(*shop);
  ExpectUsable(*shop, "shop");
  ExpectClearOfTheTopBar(*shop, bar, "shop");

  TimedRewards rewards = BuildTimedRewards(gm, data);
  for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60.0f);  // the calendar lays out its days
  ExpectUsable(*rewards.dailyPanel, "daily calendar");
  rewards.dailyPanel->gameObject()->SetActive(false);
  rewards.moreGamesPanel->gameObject()->SetActive(true);
  engine.Frame(1.0f / 60.0f);
  ExpectUsable(*rewards.moreGamesPanel, "more games");
}

TEST_P(ShellLayout, TheTopBarSitsInTheCornersClearOfTheBanner) {
  TopBarScreen withShop = BuildTopBar(true);
  TopBar* bar = withShop.bar;
  bar->Initialize();
  engine.Frame(1.0f / 60.0f);
  ExpectUsable(*bar, "top bar");
  const Rect display{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  for (Text* value : {bar->GoldValue, bar->SilverValue, bar->FuelValue}) {
    const Rect pill = ScreenRect(*value->transform().parent()->gameObject()->GetComponent<RectTransform>());
    EXPECT_TRUE(Inside(pill, display)) << value->transform().parent()->gameObject()->name;
    EXPECT_TRUE(Inside(ScreenRect(*value), pill));
    EXPECT_FALSE(Overlap(pill, SmallBanner())) << value->transform().parent()->gameObject()->name;
  }
  for (Text* value : {bar->GoldValue, bar->SilverValue, bar->FuelValue})
    EXPECT_FALSE(
        Overlap(ScreenRect(*withShop.shop),
                ScreenRect(*value->transform().parent()->gameObject()->GetComponent<RectTransform>())));
  std::vector<Button*> buttons;
  BuildTopBar().bar->gameObject()->GetComponentsInChildren<Button>(buttons);
  EXPECT_TRUE(buttons.empty()) << "no shop button in a menu without a shop";
}

INSTANTIATE_TEST_SUITE_P(Screens, ShellLayout,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{2340, 1080},
                                           ScreenSize{1024, 768}, ScreenSize{800, 480}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace hl
