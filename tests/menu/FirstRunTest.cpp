// A first run, until the first race has started: the top bar stays hidden, and each of the home, mode and
// level panels shows its hint and reports its T_ event every time it opens; afterwards none of that.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuShellFixture.h"
#include "menu/Home.h"
#include "menu/LevelSelection.h"
#include "menu/ModeSelection.h"
#include "menu/TopBar.h"
#include "progress/Mode_SO.h"

namespace hl {
namespace {

// Adds to the menu shell the three panels a first run passes through, each with a hint of its own,
// and the top bar.
class FirstRunTest : public MenuShellTest {
 protected:
  void SetUp() override {
    MenuShellTest::SetUp();
    menu->Home_obj = home = MakePanel<Home>("Home", false);
    menu->ModeSelection_obj = modes = MakePanel<ModeSelection>("Modes", false);
    menu->LevelSelection_obj = levels = MakePanel<LevelSelection>("Levels", false);
    // The order home, modes, levels matters: the hints are handed out below by position. The casts
    // give the list a single element type.
    for (Menu* panel : {static_cast<Menu*>(home), static_cast<Menu*>(modes), static_cast<Menu*>(levels)}) {
      GameObject* hint = GameObject::Create("Hint", &panel->transform());
      // Hidden to begin with, so a hint that shows must have been switched on later.
      hint->SetActive(false);
      hints.push_back(hint);
    }
    home->TutorialImage = hints[0];
    modes->TutorialImage = hints[1];
    levels->TutorialImage = hints[2];
    GameObject* go = GameObject::Create("TopBar");
    bar = go->AddComponent<TopBar>();
    bar->canvas = go->AddComponent<Canvas>();
    menu->Top_obj = bar;
  }
  // The SDK is reset on each call, so the returned events belong to this call alone: two visits of
  // three panels, six events on a first run. Set isTutorialCompleted beforehand, as the top bar is
  // initialized in here.
  std::vector<std::string> OpenEach() {
    AnalyticsSdk::Reset();
    AnalyticsSdk::Configure(folder.File("events.jsonl"), DependencyStatus::Available, 0.0f);
    bar->Initialize();
    for (int visit = 0; visit < 2; ++visit) {
      menu->OpenHome();
      menu->OpenModeSelection();
      menu->OpenLevelSelection(&mode);
    }
    return AnalyticsSdk::ReportedEvents();
  }

  Mode_SO mode;
  Home* home = nullptr;
  ModeSelection* modes = nullptr;
  LevelSelection* levels = nullptr;
  TopBar* bar = nullptr;
  std::vector<GameObject*> hints;
};

TEST_F(FirstRunTest, HintsAndEventsUntilTheFirstRaceThenNone) {
  struct Case {
    bool tutorialCompleted;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {false,
       {"T_Game_Start", "T_Arcade_Mode", "T_Level_Selection", "T_Game_Start", "T_Arcade_Mode",
        "T_Level_Selection"}},
      {true, {}},
  };
  // Both cases share one menu, first run first. The hints are still showing when the second case
  // starts, so they must also be switched off, not merely left alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tutorialCompleted ? "after the first race" : "first run");
    gm.playerData.isTutorialCompleted = c.tutorialCompleted;
    EXPECT_EQ(OpenEach(), c.events);
    EXPECT_EQ(bar->canvas->enabled(), c.tutorialCompleted) << "the top bar";
    for (GameObject* hint : hints)
      EXPECT_EQ(hint->activeSelf(), !c.tutorialCompleted) << hint->transform().parent()->gameObject()->name;
  }
}

}  // namespace
}  // namespace hl
