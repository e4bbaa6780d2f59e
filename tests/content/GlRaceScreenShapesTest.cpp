// The HUD and the pause screen as a player sees them at a 4:3 and a square window, with the banners drawn
// where the ad views put them (a magenta block): written to /tmp/hoverline_hud_WxH.png and
// /tmp/hoverline_pause_WxH.png for a person to look at, and checked that no button shows the banner's colour.
#include <string>
#include <vector>

#include "../platform/render/GlUiWindow.h"
#include "content/GamePlayHud.h"
#include "content/ui/GameSprites.h"
#include "content/ui/UiElements.h"
#include "platform/core/Time.h"
#include "platform/render/Screenshot.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/AnimatorSystem.h"
#include "platform/ui/Button.h"
#include "progress/GlobalManager.h"
#include "race/PositionManager.h"
#include "race_screens/GameplayUI.h"
#include "race_screens/KeepClear.h"
#include "race_screens/PauseUI.h"
#include "race_screens/ScreenAds.h"
#include "services/Loading.h"

namespace hl {
namespace {

// Used both to paint the block and to test the pixels, so the two cannot drift apart.
constexpr Color kBannerColour{1.0f, 0.0f, 1.0f, 1.0f};

// Stands for the banner the screen asked for: a block of its size at its place, above everything.
struct DrawnAds : ScreenAds {
  void ShowBanner(BannerType type) override { Draw(type); }
  // May be called before any banner was drawn. The block is only deactivated, so a later Draw can
  // reuse it.
  void HideBanners() override {
    if (block) block->gameObject()->SetActive(false);
  }
  // Builds the canvas and block on first use; later calls only move, resize and reactivate the
  // same block.
  void Draw(BannerType type) {
    if (!canvas) canvas = ui::MakeScreenCanvas("Banner", 31000);
    const Rect r = KeepClear::BannerRect(type);
    // The banner rectangle is in screen pixels while the layout is in canvas units, hence the
    // division: at a scale of 0.8, 320 pixels become 400 units.
    const float s = canvas->scaleFactor();
    if (!block) block = ui::MakeImage("Block", canvas->transform(), {}, kBannerColour);
    RectTransform* rect = block->gameObject()->GetComponent<RectTransform>();
    // With anchors and pivot all in the lower left corner, anchoredPosition is the block's corner
    // and sizeDelta its full size.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 0.0f};
    rect->anchoredPosition = {r.x / s, r.y / s};
    rect->sizeDelta = {r.width / s, r.height / s};
    block->gameObject()->SetActive(true);
  }
  Canvas* canvas = nullptr;
  Image* block = nullptr;
};

template <int W, int H>
class GlRaceScreenShapes : public GlUiTestBase<W, H> {
 protected:
  // Lays out one screen, renders it and samples the buttons. "hud" selects the HUD; any other word
  // selects the pause screen and also goes into the file name.
  void Check(const char* what) {
    Engine& e = this->engine;
    e.AddSystem<TweenSystem>();
    e.AddSystem<AnimatorSystem>();
    RegisterGameSprites();
    PositionManager* standings = GameObject::Create("PositionManager")->AddComponent<PositionManager>();
    GamePlayHud hud = BuildGamePlayHud(*standings, global);
    GameplayUI& ui = *hud.gameplay;
    // Local to this call, so the pause screen's pointer to it is valid only until Check returns.
    DrawnAds ads;
    std::vector<Button*> buttons;
    if (std::string(what) == "hud") {
      hud.loading->canvas->SetEnabled(false);
      hud.hudCanvas->SetEnabled(true);
      ui.ActualGamePlayPanel->SetActive(true);
      for (GameObject* panel :
           {ui.TimerPanel, ui.ProgressBar, ui.SecondaryMission_Panel, ui.ObjectiveShow, ui.NosButton})
        panel->SetActive(true);
      hud.stunt.root->SetActive(true);
      // No screen asks for a banner in this branch, so the block is drawn directly.
      ads.Draw(BannerType::SmallBannerType);
      hud.hudCanvas->gameObject()->GetComponentsInChildren<Button>(buttons);
    } else {
      hud.loading->canvas->SetEnabled(false);
      // Set before PauseGame, so that a banner requested while the screen opens reaches the drawn
      // block.
      hud.pause->Ads = &ads;
      hud.pause->PauseGame();
      hud.pause->gameObject()->GetComponentsInChildren<Button>(buttons);
    }
    // About two thirds of a second, so opening tweens and animations can move on before the
    // picture is taken.
    for (int i = 0; i < 40; ++i) e.Frame(1.0f / 60.0f);
    this->Draw();
    const std::string file =
        "/tmp/hoverline_" + std::string(what) + "_" + std::to_string(W) + "x" + std::to_string(H) + ".png";
    // Saved before the checks, so the picture is there to look at when one of them fails.
    Screenshot::WritePng(file, Display::width(), Display::height(), this->pixels);
    // An empty list would let the loop below pass without looking at a single button.
    ASSERT_FALSE(buttons.empty());
    for (Button* b : buttons) {
      // One pixel at the button's centre is sampled. The block lies above everything, so a covered
      // centre shows magenta.
      const Vector2 c = b->gameObject()->template GetComponent<RectTransform>()->ScreenRect().center();
      EXPECT_FALSE(Near(this->At(static_cast<int>(c.x), static_cast<int>(c.y)), kBannerColour, 0.05f))
          << b->gameObject()->name << " is under the banner";
    }
    // The time scale is global and outlives the fixture, so it is put back to normal speed for the
    // next test.
    Time::SetTimeScale(1.0f);
  }
  // A member rather than a local of Check, so it outlives the HUD call that takes it.
  GlobalManager global;
};

using GlRaceScreens4x3 = GlRaceScreenShapes<1024, 768>;
using GlRaceScreens1x1 = GlRaceScreenShapes<900, 900>;
using GlRaceScreens16x9 = GlRaceScreenShapes<1280, 720>;

TEST_F(GlRaceScreens4x3, TheHudLeavesTheBannerAndItsButtonsClear) { Check("hud"); }
TEST_F(GlRaceScreens4x3, ThePauseKeepsItsButtonsClearOfTheBanner) { Check("pause"); }
TEST_F(GlRaceScreens1x1, TheHudLeavesTheBannerAndItsButtonsClear) { Check("hud"); }
TEST_F(GlRaceScreens1x1, ThePauseKeepsItsButtonsClearOfTheBanner) { Check("pause"); }
TEST_F(GlRaceScreens16x9, ThePauseKeepsItsButtonsClearOfTheBanner) { Check("pause"); }

}  // namespace
}  // namespace hl
