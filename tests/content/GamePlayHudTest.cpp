// The race HUD laid out on the 1280x720 reference canvas must stay usable on any phone: every touch control
// on screen, big enough for a thumb, and no two controls on top of each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GamePlayHud.h"
#include "content/StartSequenceBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "race/PositionManager.h"
#include "race_screens/CompleteUI.h"
#include "race_screens/GameplayUI.h"
#include "race_screens/KeepClear.h"
#include "race_screens/PauseUI.h"
#include "race_screens/Scoreboard_Campaign.h"
#include "services/Loading.h"
#include "support/LayoutChecks.h"

namespace hl {
namespace {

using testing::Overlap;
using testing::ScreenSize;

// Signs that flash over the road for a moment (and a tester's button, never shown to players): they may
// lie over a panel while they show.
bool IsMomentary(const std::string& name) {
  return name == "WrongWay" || name == "TutorialCompletionNotification" || name == "JugadiComplete";
}

class GamePlayHudLayout : public ::testing::TestWithParam<ScreenSize> {
 protected:
  void TearDown() override { Screen::Reset(); }
  Engine engine;
  GlobalManager global;
};

TEST_P(GamePlayHudLayout, ControlsAreOnScreenThumbSizedAndApart) {
  Screen::SetSize(GetParam().width, GetParam().height);
  PositionManager* standings = GameObject::Create("PositionManager")->AddComponent<PositionManager>();
  GamePlayHud hud = BuildGamePlayHud(*standings, global);
  engine.Frame(1.0f / 60.0f);

  // Each family's set is on screen with the buttons every race has (and the skip button, which shows
  // before them).
  for (const HudControlSet* set : {&hud.arcade, &hud.stunt}) {
    std::vector<Button*> controls = {
        set->left,     set->right, set->brake, hud.nitro, hud.gameplay->PauseBtn, hud.gameplay->CamBtn,
        hud.skipButton};
    if (set == &hud.stunt) controls.push_back(set->accelerator);
    const Rect screen{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const float scale = hud.hudCanvas->scaleFactor();
    std::vector<Rect> rects;
    for (Button* b : controls) {
      ASSERT_NE(b, nullptr);
      Rect r = b->gameObject()->GetComponent<RectTransform>()->ScreenRect();
      const std::string& name = b->gameObject()->name;
      EXPECT_GE(r.x, screen.x) << name;
      EXPECT_GE(r.y, screen.y) << name;
      EXPECT_LE(r.x + r.width, screen.width + 0.5f) << name;
      EXPECT_LE(r.y + r.height, screen.height + 0.5f) << name;
      // 88 reference units is the smallest a thumb hits reliably on a phone held sideways.
      EXPECT_GE(r.width / scale, 88.0f) << name;
      EXPECT_GE(r.height / scale, 88.0f) << name;
      rects.push_back(r);
    }
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j)
        EXPECT_FALSE(Overlap(rects[i], rects[j]))
            << controls[i]->gameObject()->name << " overlaps " << controls[j]->gameObject()->name << " in "
            << set->root->name;
  }
  EXPECT_EQ(hud.arcade.accelerator, nullptr) << "the Arcade car drives itself";
}

// The HUD as a race shows it, with either family's controls: no two of its panels and buttons overlap, all
// are on the screen, and none lies under the small banner that shows over the race.
TEST_P(GamePlayHudLayout, NoPanelOrButtonOverlapsAnotherOrTheBanner) {
  Screen::SetSize(GetParam().width, GetParam().height);
  PositionManager* standings = GameObject::Create("PositionManager")->AddComponent<PositionManager>();
  GamePlayHud hud = BuildGamePlayHud(*standings, global);
  GameplayUI& ui = *hud.gameplay;
  hud.hudCanvas->SetEnabled(true);
  ui.ActualGamePlayPanel->SetActive(true);
  ui.NosButton->SetActive(true);
  const Rect banner = KeepClear::BannerRect(BannerType::SmallBannerType);
  const Rect screen{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  // Every panel a race may show, at once.
  for (GameObject* panel : {ui.TimerPanel, ui.ProgressBar, ui.CP_Left_Panel, ui.SecondaryMission_Panel,
                            ui.ObjectiveShow, ui.SideObectivePanel})
    panel->SetActive(true);
  for (const HudControlSet* set : {&hud.arcade, &hud.stunt}) {
    hud.arcade.root->SetActive(set == &hud.arcade);
    hud.stunt.root->SetActive(set == &hud.stunt);
    engine.Frame(1.0f / 60.0f);
    engine.Frame(1.0f / 60.0f);
    // Every panel of the HUD: the direct children of its panel and of its groups, and the controls.
    std::vector<RectTransform*> pieces;
    for (int i = 0; i < ui.ActualGamePlayPanel->transform().childCount(); ++i) {
      Transform* child = ui.ActualGamePlayPanel->transform().GetChild(i);
      if (child->gameObject()->name.find("Group") != std::string::npos) {
        for (int j = 0; j < child->childCount(); ++j)
          pieces.push_back(child->GetChild(j)->gameObject()->GetComponent<RectTransform>());
      } else if (!IsMomentary(child->gameObject()->name)) {
        pieces.push_back(child->gameObject()->GetComponent<RectTransform>());
      }
    }
    for (Button* b : {set->left, set->right, set->brake, set->accelerator})
      if (b) pieces.push_back(b->gameObject()->GetComponent<RectTransform>());
    pieces.push_back(ui.NosButton->GetComponent<RectTransform>());
    ASSERT_GE(pieces.size(), 14u);
    // The notice that the controls are learnt comes up in the middle of the race, over all of these.
    const Rect learnt = ui.TutorialCompletionNotification->GetComponent<RectTransform>()->ScreenRect();
    for (const RectTransform* piece : pieces)
      if (piece->gameObject() != ui.ObjectiveShow)
        EXPECT_FALSE(Overlap(learnt, piece->ScreenRect()))
            << "the controls-learnt notice covers " << piece->gameObject()->name << " in " << set->root->name;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const Rect r = pieces[i]->ScreenRect();
      const std::string& name = pieces[i]->gameObject()->name;
      EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= screen.width + 0.5f &&
                  r.yMax() <= screen.height + 0.5f)
          << name << " off screen in " << set->root->name;
      EXPECT_FALSE(Overlap(r, banner)) << name << " under the banner in " << set->root->name;
      for (std::size_t j = i + 1; j < pieces.size(); ++j)
        EXPECT_FALSE(Overlap(r, pieces[j]->ScreenRect()))
            << name << " overlaps " << pieces[j]->gameObject()->name << " in " << set->root->name;
    }
  }
}

// The start lights hang below the small banner that shows over the countdown.
TEST_P(GamePlayHudLayout, TheStartLightsAreClearOfTheBanner) {
  Screen::SetSize(GetParam().width, GetParam().height);
  GameObject* root = BuildStartSequence();
  engine.Frame(1.0f / 60.0f);
  Transform* housing = root->transform().Find("StartLights")->Find("Housing");
  ASSERT_NE(housing, nullptr);
  const Rect lights = housing->gameObject()->GetComponent<RectTransform>()->ScreenRect();
  EXPECT_FALSE(Overlap(lights, KeepClear::BannerRect(BannerType::SmallBannerType)));
  EXPECT_GE(lights.y, 0.0f) << "still on the screen";
}

TEST_P(GamePlayHudLayout, OnlyTheLoadingScreenCoversTheRaceAtStart) {
  Screen::SetSize(GetParam().width, GetParam().height);
  PositionManager* standings = GameObject::Create("PositionManager")->AddComponent<PositionManager>();
  GamePlayHud hud = BuildGamePlayHud(*standings, global);
  engine.Frame(1.0f / 60.0f);
  auto canvasOf = [](Component* c) { return c->gameObject()->GetComponent<Canvas>(); };
  EXPECT_TRUE(canvasOf(hud.loading)->IsVisible());
  EXPECT_FALSE(hud.hudCanvas->IsVisible()) << "the HUD comes with the race start";
  EXPECT_FALSE(canvasOf(hud.complete)->IsVisible());
  EXPECT_FALSE(canvasOf(hud.pause)->IsVisible());
  EXPECT_FALSE(canvasOf(hud.scoreboard)->IsVisible());
  EXPECT_GT(canvasOf(hud.loading)->sortingOrder, canvasOf(hud.pause)->sortingOrder);
  EXPECT_FALSE(hud.gameplay->wrongWay->activeSelf());
  EXPECT_FALSE(hud.gameplay->CP_Left_Panel->activeSelf());
  EXPECT_FLOAT_EQ(hud.gameplay->Nos_Filler->fillAmount(), 0.0f);
  EXPECT_EQ(standings->PlayerPositiontxt->text, "1");
}

INSTANTIATE_TEST_SUITE_P(Screens, GamePlayHudLayout,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{2340, 1080},
                                           ScreenSize{1024, 768}, ScreenSize{800, 480},
                                           ScreenSize{1000, 1000}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace hl
