// The menu controller's routes over small panels: the shop and settings routes while the menu has neither,
// a panel's action with and without an out-clip, the back key on each panel, and the balances reaching
// the top bar only while the menu scene lives.
#include <gtest/gtest.h>

#include "MenuShellFixture.h"
#include "menu/Home.h"
#include "menu/LevelSelection.h"
#include "menu/ModeSelection.h"
#include "menu/TopBar.h"
#include "platform/core/Object.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "progress/FuelTimer.h"
#include "progress/Mode_SO.h"
#include "services/Loading.h"
#include "services/QuitM.h"

namespace hl {
namespace {

class MainMenuManagerTest : public MenuShellTest {
 protected:
  void MakePanels(bool animated) {
    menu->Home_obj = home = MakePanel<Home>("Home", animated);
    menu->Quit_obj = quit = MakePanel<QuitM>("Quit", animated);
    quit->OpenHome = [this] { menu->OpenHome(); };
    menu->ModeSelection_obj = modes = MakePanel<ModeSelection>("Modes", animated);
    menu->LevelSelection_obj = levels = MakePanel<LevelSelection>("Levels", animated);
    levels->Mode = &mode;
  }
  // Opens `panel` as the current one, as the routes leading there would.
  void Show(MenuPanels panel) {
    switch (panel) {
      case MenuPanels::Home:
        menu->OpenHome();
        break;
      case MenuPanels::Quit:
        menu->QuitGame();
        break;
      case MenuPanels::ModeSelection:
        menu->OpenModeSelection();
        break;
      case MenuPanels::LevelSelection:
        menu->OpenLevelSelection(&mode);
        break;
      default:
        menu->CurrentPanel = panel;
    }
    Frames(30);  // past any in-clip
  }

  Mode_SO mode;
  Home* home = nullptr;
  QuitM* quit = nullptr;
  ModeSelection* modes = nullptr;
  LevelSelection* levels = nullptr;
};

// Without a shop or settings panel their routes change nothing: the panel on screen stays, and nothing is
// left half-way (a panel that left for a shop that is not there would leave the player at an empty menu).
TEST_F(MainMenuManagerTest, ShopAndSettingsRoutesDoNothingWithoutThosePanels) {
  MakePanels(true);
  for (MenuPanels current : {MenuPanels::Home, MenuPanels::ModeSelection, MenuPanels::LevelSelection}) {
    SCOPED_TRACE(static_cast<int>(current));
    Show(current);
    menu->PanelBeforeShop = MenuPanels::Garage;
    menu->OpenShopFromTopBar();
    home->OpenShopFromHome();
    home->Settings();
    modes->OpenShopFromModeSelectin();
    levels->OpenShopFromLevelSelectin();
    menu->OpenShopAfterTransition();
    menu->OpenSettings();
    Frames(30);
    EXPECT_EQ(menu->CurrentPanel, current);
    EXPECT_EQ(menu->PanelBeforeShop, MenuPanels::Garage) << "written only on the way into a shop";
    for (Menu* panel : {static_cast<Menu*>(home), static_cast<Menu*>(modes), static_cast<Menu*>(levels)})
      EXPECT_FALSE(panel->IsOptionMade) << panel->gameObject()->name << " started leaving";
  }
}

// With an out-clip the destination opens when the clip ends; without an animator at once.
TEST_F(MainMenuManagerTest, APanelWithoutAnimatorActsAtOnce) {
  for (bool animated : {false, true}) {
    SCOPED_TRACE(animated ? "animated" : "no animator");
    MakePanels(animated);
    Show(MenuPanels::LevelSelection);
    levels->BackToModeSelection();
    EXPECT_EQ(menu->CurrentPanel, animated ? MenuPanels::LevelSelection : MenuPanels::ModeSelection);
    EXPECT_EQ(levels->canvas->enabled(), animated) << "the out-clip plays on a shown panel";
    Frames(30);
    EXPECT_EQ(menu->CurrentPanel, MenuPanels::ModeSelection);
    EXPECT_FALSE(levels->canvas->enabled());
    EXPECT_TRUE(modes->canvas->enabled());
  }
}

TEST_F(MainMenuManagerTest, ChoosingAModeMakesItTheCurrentModeOfTheRun) {
  MakePanels(false);
  menu->OpenLevelSelection(&mode);
  EXPECT_EQ(gm.CurrentMode, &mode);
  EXPECT_EQ(levels->Mode, &mode);
  EXPECT_EQ(menu->CurrentPanel, MenuPanels::LevelSelection);
  EXPECT_TRUE(levels->canvas->enabled());
}

// Escape on each panel takes that panel's back action; nothing on the way into a race, while a panel is
// already leaving, or while the loading screen covers the menu.
TEST_F(MainMenuManagerTest, TheBackKeyTakesEachPanelsBackAction) {
  struct Case {
    const char* name;
    MenuPanels from;
    MenuPanels to;
  };
  const Case cases[] = {
      {"home asks to quit", MenuPanels::Home, MenuPanels::Quit},
      {"the quit dialog means no", MenuPanels::Quit, MenuPanels::Home},
      {"mode selection goes back to the garage", MenuPanels::ModeSelection, MenuPanels::Garage},
      {"level selection goes back to the modes", MenuPanels::LevelSelection, MenuPanels::ModeSelection},
      {"starting a race", MenuPanels::MMLoding, MenuPanels::MMLoding},
  };
  MakePanels(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.from);
    PressBack();
    Frames(30);
    EXPECT_EQ(menu->CurrentPanel, c.to);
  }
  Show(MenuPanels::Home);
  home->GoToGarage();  // leaving already: the back key waits
  PressBack();
  Frames(30);
  EXPECT_EQ(menu->CurrentPanel, MenuPanels::Garage);
}

TEST_F(MainMenuManagerTest, TheBackKeyWaitsForTheLoadingScreen) {
  MakePanels(false);
  menu->Loading_obj = MakePanel<Loading>("Loading", false);
  Show(MenuPanels::ModeSelection);
  menu->Loading_obj->Initialize();
  PressBack();
  EXPECT_EQ(menu->CurrentPanel, MenuPanels::ModeSelection) << "covered by the loading screen";
  menu->Loading_obj->CloseLoading();
  PressBack();
  EXPECT_EQ(menu->CurrentPanel, MenuPanels::Garage);
}

// The profile's currency operations reach the top bar through the controller while it lives, and after the
// menu scene is gone they call nothing (the race scene changes balances too).
TEST_F(MainMenuManagerTest, BalancesReachTheTopBarOnlyWhileTheMenuLives) {
  GameObject* go = GameObject::Create("TopBar");
  auto* bar = go->AddComponent<TopBar>();
  bar->canvas = go->AddComponent<Canvas>();
  bar->GoldValue = go->AddComponent<Text>();
  bar->SilverValue = GameObject::Create("Silver")->AddComponent<Text>();
  bar->FuelValue = GameObject::Create("Fuel")->AddComponent<Text>();
  menu->Top_obj = bar;
  Prefs::SetInt(FuelTimer::kFuelKey, 13);  // the refilling fuel count, not the profile's fixed one
  bar->Initialize();
  bar->Initialize();  // a second opening does not subscribe twice
  EXPECT_EQ(menu->onCurrencyUpdate.Count(), 1);
  gm.AddGold(5);
  gm.DeducSilver(30);
  EXPECT_EQ(bar->GoldValue->text, "7");
  EXPECT_EQ(bar->SilverValue->text, "70");
  EXPECT_EQ(bar->FuelValue->text, "13");

  Destroy(menu->gameObject());
  Frames(1);
  EXPECT_EQ(MainMenuManager::Instance, nullptr);
  gm.AddGold(1);  // no menu to tell
  EXPECT_EQ(bar->GoldValue->text, "7");
  EXPECT_EQ(gm.playerData.TotalGold, 8);
}

}  // namespace
}  // namespace hl
