// The mode and level panels as a player sees them in a 1280x720 window, over a plain backdrop; the frames
// are written to /tmp/hoverline_modes.png and /tmp/hoverline_levels.png for a person to look at.
#include "../../platform/render/GlUiWindow.h"
#include "content/RaceScreensLook.h"
#include "content/menu/HomeScreensBuilder.h"
#include "content/menu/SelectionScreensBuilder.h"
#include "content/ui/GameSprites.h"
#include "menu/LevelSelection.h"
#include "menu/MainMenuManager.h"
#include "menu/ModeSelection.h"
#include "platform/render/Screenshot.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/AnimatorSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progress/GlobalManager.h"
#include "progress/ModeCatalog.h"
#include "services/QuitM.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

class GlShellPanelsTest : public GlUiTestBase<1280, 720> {
 protected:
  void SetUp() override {
    GlUiTestBase::SetUp();
    if (IsSkipped()) return;
    engine.AddSystem<TweenSystem>();
    engine.AddSystem<AnimatorSystem>();
    RegisterGameSprites();
    gm.playerData.isTutorialCompleted = true;
    ASSERT_TRUE(modes.LoadDefault());
    modes.LoadAllProgress();
    menu = GameObject::Create("Menu")->AddComponentWith<MainMenuManager>(
        [this](MainMenuManager& m) { m.GM = &gm; });
  }
  void TearDown() override { Sprites::Clear(); }
  void Settle() {
    for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60.0f);
    Draw();
  }
  Vector2 Centre(const Component& c) {
    const Rect r = c.GetComponent<RectTransform>()->ScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }

  testing::TempDataFolder folder;
  GlobalManager gm;
  ModeCatalog modes;
  MainMenuManager* menu = nullptr;
};

TEST_F(GlShellPanelsTest, OpenModesStandOutFromLockedOnes) {
  ModeSelection& s = *BuildModeSelection(modes).panel;
  menu->ModeSelection_obj = &s;
  menu->OpenModeSelection();
  Settle();
  Screenshot::WritePng("/tmp/hoverline_modes.png", Display::width(), Display::height(), pixels);
  ASSERT_GE(s.Modes.size(), 2u);
  ASSERT_TRUE(s.Modes[0].Mode->GetModeUnlockStatus());
  ASSERT_FALSE(s.Modes[1].Mode->GetModeUnlockStatus());
  // The lock's golden body left of a locked card's percentage, and none on the open card.
  auto golden = [this](Vector2 p) {
    const Color c = At(p);
    return c.r > 0.7f && c.b < 0.35f;
  };
  const Vector2 lock{-86.0f, 0.0f};  // beside the keyhole
  EXPECT_FALSE(golden(Centre(*s.Modes[0].Btn) + lock));
  EXPECT_TRUE(golden(Centre(*s.Modes[1].Btn) + lock));
}

TEST_F(GlShellPanelsTest, TheLevelRowShowsTheNewestLevelRinged) {
  LevelSelection& s = *BuildLevelSelection(MostLevels(modes)).panel;
  menu->LevelSelection_obj = &s;
  Mode_SO* arcade = modes.Find(ModeType::Arcade);
  arcade->_data.LevelsUnlocked = 3;
  menu->OpenLevelSelection(arcade);
  Settle();
  Screenshot::WritePng("/tmp/hoverline_levels.png", Display::width(), Display::height(), pixels);
  // The rings of the first levels are drawn (not the button's face colour) where the ring runs.
  const Vector2 ring = Centre(*s.LevelBtns[0].Boundary) + Vector2(0.0f, 52.0f);
  EXPECT_FALSE(Near(At(ring), At(Centre(*s.LevelBtns[0].Btn) + Vector2(70.0f, -90.0f)), 0.05f));
}

TEST_F(GlShellPanelsTest, TheQuitDialogShowsItsAnswersLeftOfTheLargeBanner) {
  QuitDialog dialog = BuildQuitDialog();
  dialog.quit->Initialize();
  Settle();
  Screenshot::WritePng("/tmp/hoverline_quit.png", Display::width(), Display::height(), pixels);
  EXPECT_TRUE(Near(At(Centre(*dialog.no) + Vector2(40.0f, 0.0f)), screens::kGo, 0.08f));
  EXPECT_TRUE(Near(At(Centre(*dialog.yes) + Vector2(40.0f, 0.0f)), screens::kLoss, 0.08f));
  EXPECT_LT(Centre(*dialog.no).x, 640.0f - 150.0f);
}

}  // namespace
}  // namespace hl
