// The mode and level panels as the scene builds them, over modes made for each case: completion and lock
// looks of the mode cards, the level row's buttons, looks and opening scroll position, and a race started
// once however often a level is tapped.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "content/menu/SelectionScreensBuilder.h"
#include "menu/LevelSelection.h"
#include "menu/MainMenuManager.h"
#include "menu/ModeSelection.h"
#include "platform/core/GameObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/AnimatorSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "progress/ModeCatalog.h"
#include "progress/Mode_SO.h"
#include "progress/PersonalBests.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

using testing::WriteRaw;

// Drives the mode and level panels through a real MainMenuManager and checks the resulting widget
// state: texts, sprites, active flags, scroll position and running tweens. A test makes a mode in
// memory, hands it to a panel, opens the panel through the menu and runs frames so that clips and
// tweens advance. The menu, the modes and the single level panel are shared through the fixture,
// so one test can open the same panel repeatedly and see whether state left by the previous
// opening is replaced. The panel must be registered with the menu before the menu opens it.
class SelectionScreensTest : public EngineTest {
 protected:
  void SetUp() override {
    engine.AddSystem<TweenSystem>();
    engine.AddSystem<AnimatorSystem>();
    gm.playerData.isTutorialCompleted = true;
    // The menu works on the fixture's own gm, so a test can read back what a tap wrote there, such
    // as CurrentLevel.
    menu = GameObject::Create("Menu")->AddComponentWith<MainMenuManager>(
        [this](MainMenuManager& m) { m.GM = &gm; });
  }
  // The returned reference stays valid when more modes are made: the vector holds pointers, so its
  // growth moves those and not the modes.
  Mode_SO& MakeMode(int total, int unlocked, bool open = true, int completed = 0) {
    auto mode = std::make_unique<Mode_SO>();
    mode->Type = ModeType::Classic;
    mode->TotalLevels = total;
    mode->Races.resize(static_cast<std::size_t>(total));
    // The size is read before the push, so the names run Mode0, Mode1 and so on, and no two modes
    // of a test share a save file.
    mode->JsonName = "Mode" + std::to_string(made.size());
    mode->_data = ModeDataToSave{open, 0, unlocked, completed};
    made.push_back(std::move(mode));
    return *made.back();
  }
  // Only the first call builds the panel, so `buttons` has no effect afterwards. It must cover the
  // longest mode the test will open; the default of 15 matches the longest row in the cases.
  LevelSelection& OpenLevels(Mode_SO& mode, int buttons = 15) {
    if (!levels.panel) {
      levels = BuildLevelSelection(buttons);
      menu->LevelSelection_obj = levels.panel;
    }
    menu->OpenLevelSelection(&mode);
    Frames(20);
    return *levels.panel;
  }
  // Four cards, as for the authored modes; each test points them at its own modes.
  ModeSelection& BuildModes() {
    // An ASSERT would not compile here, since it returns without a value and this method returns a
    // reference.
    EXPECT_TRUE(catalog.LoadDefault());
    ModeSelection* s = BuildModeSelection(catalog).panel;
    menu->ModeSelection_obj = s;
    return *s;
  }
  // Counts over every built button, including those past the mode's last level, so a leftover
  // button from a longer row would show up.
  int Shown() const {
    int n = 0;
    for (Button* b : levels.levels) n += b->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }

  testing::TempDataFolder folder;
  GlobalManager gm;
  MainMenuManager* menu = nullptr;
  std::vector<std::unique_ptr<Mode_SO>> made;
  LevelSelectionScreen levels;
  ModeCatalog catalog;
};

TEST_F(SelectionScreensTest, ModeCardsShowCompletionAndLockFromTheSavedProgress) {
  struct Case {
    const char* name;
    bool open;
    int completed, total;
    const char* shown;
  };
  // The percentage is cut, not rounded: 7 of 15 is 46.67 and shows as 46%. A mode with no levels
  // must give 0% rather than divide by zero.
  const Case cases[] = {
      {"seven of fifteen", true, 7, 15, "46%"},
      {"all done", true, 5, 5, "100%"},
      {"locked, whatever its file says", false, 7, 15, "0%"},
      {"no levels", true, 0, 0, "0%"},
  };
  ModeSelection& s = BuildModes();
  s.Modes.resize(1);  // the first card shows the mode of each case
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mode_SO& mode = MakeMode(c.total, 0, true, 0);
    // The file says more than the asset: the card shows the file.
    WriteRaw(DataFolder::PathFor(mode.JsonName + ".json"),
             std::string("{\"isModeUnlocked\": ") + (c.open ? "true" : "false") +
                 ", \"VideosWatched\": 0, \"LevelsUnlocked\": " + std::to_string(c.total > 0 ? 1 : 0) +
                 ", \"LevelsCompleted\": " + std::to_string(c.completed) + "}");
    // The lock flag agrees in asset and file, so the completed count tells which was read: in the
    // first case the asset has 0 and the file 7.
    mode._data.isModeUnlocked = c.open;
    s.Modes[0].Mode = &mode;
    // Without this reset the list would count as filled, and later cases would still show the
    // first one's texts.
    s.onceInitialized = false;
    menu->OpenModeSelection();
    const Mode_PH& card = s.Modes[0];
    EXPECT_EQ(card.ProgressVal->text, c.shown);
    EXPECT_EQ(card.Btn->interactable(), c.open);
    EXPECT_EQ(card.LockPanel->activeSelf(), !c.open);
    const ModeActivity& look = c.open ? s.ActiveSettings : s.InActiveSettings;
    EXPECT_EQ(card.Progress_bg->sprite, look.ProgressBGSprite);
    EXPECT_EQ(card.ModeStatusVal->text, look.ModeProgressStatus);
    EXPECT_EQ(card.SelectText->text, look.ModeUnlockStatus);
    EXPECT_EQ(card.TitleTxt->color, look.LabelColor);
  }
}

// The list is filled once a menu visit; a locked card cannot be chosen.
TEST_F(SelectionScreensTest, TheModeListIsFilledOnceAndALockedModeLeadsNowhere) {
  ModeSelection& s = BuildModes();
  Mode_SO& open = MakeMode(10, 1, true, 1);
  Mode_SO& locked = MakeMode(10, 0, false);
  s.Modes.resize(2);
  s.Modes[0].Mode = &open;
  s.Modes[1].Mode = &locked;
  menu->OpenModeSelection();
  ASSERT_EQ(s.Modes[0].ProgressVal->text, "10%");
  // A refill would now show 50%, whether it read the asset or the saved file, so an unchanged 10%
  // proves that the list was left alone.
  open._data.LevelsCompleted = 5;
  open.SaveIntoJson();
  menu->OpenModeSelection();
  EXPECT_EQ(s.Modes[0].ProgressVal->text, "10%") << "shown as it was filled";
  s.GoToLevelSelection(1);
  // Index 7 lies past the two cards and must be ignored just like the locked card at index 1.
  s.GoToLevelSelection(7);
  Frames(30);
  EXPECT_EQ(menu->CurrentPanel, MenuPanels::ModeSelection);
  EXPECT_FALSE(s.IsOptionMade);
}

TEST_F(SelectionScreensTest, TheRowShowsTheModesLevelsAndOpensWhereTheNewestIs) {
  struct Case {
    int total, unlocked;
    float position;  // < 0: the row does not scroll
  };
  // From the fourth level the expected position rises by 0.15 a level: 0.45 at 4, 0.75 at 6, 0.9
  // at 7. At 8 the same step would give 1.05, so the row rests at its end, 1.
  const Case cases[] = {{5, 3, -1.0f}, {12, 2, 0.0f}, {12, 3, 0.0f},  {12, 4, 0.45f}, {12, 6, 0.75f},
                        {12, 7, 0.9f}, {12, 8, 1.0f}, {12, 12, 1.0f}, {15, 9, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.unlocked << " of " << c.total);
    // The same panel serves every case, so going from 5 levels to 12 also checks that hidden
    // buttons return and scrolling is switched on again.
    LevelSelection& s = OpenLevels(MakeMode(c.total, c.unlocked));
    // The count and the loop below together prove that exactly the first `total` buttons are
    // shown.
    EXPECT_EQ(Shown(), c.total);
    for (int i = 0; i < c.total; ++i)
      EXPECT_TRUE(levels.levels[static_cast<std::size_t>(i)]->gameObject()->activeSelf());
    if (c.position < 0.0f) {
      EXPECT_FALSE(s.scrollRect->enabled());
      EXPECT_FLOAT_EQ(s.scrollRect->horizontalNormalizedPosition(), 0.0f);
      const Rect view = s.scrollRect->ViewportScreenRect();
      const Rect first = levels.levels.front()->GetComponent<RectTransform>()->ScreenRect();
      const Rect last =
          levels.levels[static_cast<std::size_t>(c.total - 1)]->GetComponent<RectTransform>()->ScreenRect();
      EXPECT_NEAR(first.xMin() - view.xMin(), view.xMax() - last.xMax(), 0.5f) << "a short row is centred";
    } else {
      EXPECT_TRUE(s.scrollRect->enabled());
      EXPECT_NEAR(s.scrollRect->horizontalNormalizedPosition(), c.position, 1e-4f);
    }
  }
}

TEST_F(SelectionScreensTest, OlderLevelsNewestAndLockedLevelsEachHaveTheirLook) {
  LevelSelection& s = OpenLevels(MakeMode(12, 3));
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    const LevelSelection_PH& b = s.LevelBtns[static_cast<std::size_t>(n - 1)];
    // With three levels unlocked, 1 and 2 are Unlocked, 3 is Recent and 4 to 12 are Locked.
    const LevelBtnStatus want = n < 3    ? LevelBtnStatus::Unlocked
                                : n == 3 ? LevelBtnStatus::Recent
                                         : LevelBtnStatus::Locked;
    // The status value is the index, so LevelStatusSettings must keep the order of the enum.
    const LevelActivity& look = s.LevelStatusSettings[static_cast<std::size_t>(want)];
    EXPECT_EQ(b.Btn->interactable(), want != LevelBtnStatus::Locked);
    EXPECT_EQ(b.Lock->gameObject()->activeSelf(), want == LevelBtnStatus::Locked);
    EXPECT_EQ(b.LevelStatus->text, look.LabelText);
    EXPECT_EQ(b.LevelStatus->color, look.LabelColor);
    EXPECT_EQ(b.LevelNo->text, std::to_string(n));
    EXPECT_EQ(b.LevelNo->color, look.LvlNoColor);
    EXPECT_EQ(Tweens::IsTweening(b.Boundary->transform()), want == LevelBtnStatus::Recent);
  }
  // The newest level's frame blinks and pulses without end.
  Image& frame = *s.LevelBtns[2].Boundary;
  // The scale extremes start outside the pulse's range so that the first sample replaces them.
  float lowest = 1.0f, smallest = 2.0f, largest = 0.0f;
  for (int i = 0; i < 150; ++i) {
    Frames(1);
    lowest = std::min(lowest, frame.color.a);
    smallest = std::min(smallest, frame.transform().localScale().x);
    largest = std::max(largest, frame.transform().localScale().x);
  }
  EXPECT_LT(lowest, 0.1f);
  // Sampling once a frame can miss the exact turning point, hence the tolerance.
  EXPECT_NEAR(smallest, LevelSelection::kPulseFrom, 0.03f);
  EXPECT_NEAR(largest, LevelSelection::kPulseTo, 0.03f);
  EXPECT_TRUE(Tweens::IsTweening(frame.transform())) << "still going after three seconds";

  // Opened again after a win: the old newest level stands still at full size and alpha.
  s.Mode->_data.LevelsUnlocked = 4;
  // The reopened panel reuses its buttons, so `frame` is still level 3's. Its tween must be
  // stopped and its look restored, or it would freeze partway through a blink.
  OpenLevels(*s.Mode);
  EXPECT_FALSE(Tweens::IsTweening(frame.transform()));
  EXPECT_FLOAT_EQ(frame.color.a, 1.0f);
  EXPECT_FLOAT_EQ(frame.transform().localScale().x, 1.0f);
  EXPECT_TRUE(Tweens::IsTweening(s.LevelBtns[3].Boundary->transform()));
}

TEST_F(SelectionScreensTest, TwoQuickTapsStartOnlyTheFirstLevel) {
  LevelSelection& s = OpenLevels(MakeMode(6, 4));
  s.LoadLevel(2);
  // No frame runs between these two taps, so the second arrives while the first is still being
  // carried out; the third comes after the clip has ended.
  s.LoadLevel(3);
  Frames(30);  // the out-clip
  s.LoadLevel(4);
  EXPECT_EQ(gm.CurrentLevel, 2);
  EXPECT_EQ(menu->CurrentPanel, MenuPanels::MMLoding);
  EXPECT_EQ(s.LevelNo, 2);
}

// A finished level shows its best time and most stars; one never finished, or locked, shows none.
TEST_F(SelectionScreensTest, FinishedLevelsShowTheirBestTimeAndStars) {
  PersonalBests bests;
  // "Classic" pairs with the Type that MakeMode sets, not with the mode's JsonName.
  bests.RecordFinish("Classic", 1, 65.27f, 2, {});
  bests.RecordFinish("Classic", 4, 30.0f, 3, {});  // somehow recorded, but the level is locked now
  Mode_SO& mode = MakeMode(6, 2);
  // Built here rather than in OpenLevels because Bests has to be set before the panel fills its
  // buttons. OpenLevels then finds the panel and keeps it.
  if (!levels.panel) {
    levels = BuildLevelSelection(6);
    menu->LevelSelection_obj = levels.panel;
  }
  levels.panel->Bests = &bests;
  LevelSelection& s = OpenLevels(mode);
  struct Case {
    int level;
    const char* time;  // empty: no best shown
    int stars;
  };
  // 65.27 seconds is one minute and 5.27 seconds, with the seconds padded to two digits. Level 2
  // is open but unfinished; level 4 has a record but lies beyond the two unlocked levels.
  for (const Case& c : {Case{1, "1:05.27", 2}, Case{2, "", 0}, Case{4, "", 0}}) {
    SCOPED_TRACE(c.level);
    const LevelSelection_PH& b = s.LevelBtns[static_cast<std::size_t>(c.level - 1)];
    EXPECT_EQ(b.BestTime->gameObject()->activeSelf(), *c.time != '\0');
    if (*c.time) EXPECT_EQ(b.BestTime->text, c.time);
    int stars = 0;
    for (Image* star : b.BestStars) stars += star->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(stars, c.stars);
  }
}

}  // namespace
}  // namespace hl
