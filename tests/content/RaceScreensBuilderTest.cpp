// The race screens laid out on the 1280x720 reference canvas must stay usable on any phone: every button
// that can show at one time on screen, big enough for a thumb, and apart from the others; the reward table's
// texts inside their rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/RaceScreensBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/render/Font.h"
#include "platform/ui/AnimatorSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "race_screens/CompleteUI.h"
#include "race_screens/KeepClear.h"
#include "race_screens/PauseUI.h"
#include "race_screens/Scoreboard_Campaign.h"
#include "race_screens/ScreenAds.h"
#include "services/Loading.h"
#include "support/LayoutChecks.h"

namespace hl {
namespace {

using testing::Inside;
using testing::Overlap;
using testing::ScreenRect;
using testing::ScreenSize;

class RaceScreensLayout : public ::testing::TestWithParam<ScreenSize> {
 protected:
  void SetUp() override {
    engine.AddSystem<AnimatorSystem>();
    Screen::SetSize(GetParam().width, GetParam().height);
    screens = BuildRaceScreens(global);
  }
  void TearDown() override { Screen::Reset(); }

  // The buttons under `root` that are switched on, after the screen has shown its state.
  std::vector<Button*> ShownButtons(Component& root) {
    std::vector<Button*> all;
    root.gameObject()->GetComponentsInChildren<Button>(all);
    return all;
  }
  void ExpectUsable(const std::vector<Button*>& buttons, float scale, const char* screen) {
    const Rect display{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    ASSERT_FALSE(buttons.empty()) << screen;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const Rect r = ScreenRect(*buttons[i]);
      const std::string& name = buttons[i]->gameObject()->name;
      EXPECT_TRUE(Inside(r, display)) << screen << ": " << name << " off screen";
      // 88 reference units is the smallest a thumb hits reliably on a phone held sideways.
      EXPECT_GE(r.width / scale, 87.5f) << screen << ": " << name;
      EXPECT_GE(r.height / scale, 87.5f) << screen << ": " << name;
      std::vector<Text*> labels;
      buttons[i]->gameObject()->GetComponentsInChildren<Text>(labels);
      for (Text* label : labels) {
        const float room = label->gameObject()->GetComponent<RectTransform>()->rect().width;
        const float needed = FontAtlas::Get().face(label->bold).Measure(label->text, label->fontSize).x;
        EXPECT_LE(needed, room + 0.5f) << screen << ": the caption of " << name << " runs out of it";
      }
      for (std::size_t j = i + 1; j < buttons.size(); ++j)
        EXPECT_FALSE(Overlap(r, ScreenRect(*buttons[j])))
            << screen << ": " << name << " overlaps " << buttons[j]->gameObject()->name;
    }
  }

  Engine engine;
  GlobalManager global;
  RaceScreens screens;
};

TEST_P(RaceScreensLayout, EveryShownButtonIsOnScreenThumbSizedAndApart) {
  CompleteUI& complete = *screens.complete;
  const float scale = complete.canvas->scaleFactor();
  // The win screen with the double offer, then the loss screen with the skip offer.
  complete.DoubleRewardPanel->SetActive(true);
  engine.Frame(1.0f / 60.0f);
  ExpectUsable(ShownButtons(complete), scale, "win");
  complete.DoubleRewardPanel->SetActive(false);
  complete.Complete_btns->SetActive(false);
  complete.Fail_btns->SetActive(true);
  complete.SkipLevelPanel->SetActive(true);
  engine.Frame(1.0f / 60.0f);
  ExpectUsable(ShownButtons(complete), scale, "loss on the newest level");
  complete.SkipLevelPanel->SetActive(false);
  complete.Fail_Next_btn->SetActive(true);
  engine.Frame(1.0f / 60.0f);
  ExpectUsable(ShownButtons(complete), scale, "loss on an older level");

  ExpectUsable(ShownButtons(*screens.pause), scale, "pause");
  screens.scoreboard->gameObject()->SetActive(true);
  for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60.0f);  // its in-clip pops the panel to full size
  ExpectUsable(ShownButtons(*screens.scoreboard), scale, "scoreboard");
}

// The pause asks for the large banner: where the screen has room, the panel stands beside it and nothing
// of the panel is under it; where it has none (4:3, 1:1), the pause goes without the banner.
TEST_P(RaceScreensLayout, ThePauseStandsBesideTheLargeBannerOrGoesWithoutIt) {
  struct RecordingAds : ScreenAds {
    void ShowBanner(BannerType type) override { shown.push_back(type); }
    void HideBanners() override { hidden = true; }
    std::vector<BannerType> shown;
    bool hidden = false;
  } ads;
  PauseUI& pause = *screens.pause;
  pause.Ads = &ads;
  engine.Frame(1.0f / 60.0f);
  pause.PauseGame();
  for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60.0f);  // the in-clip pops the panel to full size
  const bool wide = GetParam().width * 9 >= GetParam().height * 16;
  ASSERT_EQ(!ads.shown.empty(), wide) << "room for the banner beside the panel";
  const float scale = pause.canvas->scaleFactor();
  ExpectUsable(ShownButtons(pause), scale, "pause");
  if (!wide) {
    EXPECT_TRUE(ads.hidden);
    return;
  }
  EXPECT_EQ(ads.shown, std::vector<BannerType>{BannerType::LargeBannerType});
  const Rect banner = KeepClear::BannerRect(BannerType::LargeBannerType);
  std::vector<RectTransform*> pieces;
  pause.Panel->GetComponentsInChildren<RectTransform>(pieces);
  for (RectTransform* piece : pieces)
    EXPECT_FALSE(Overlap(piece->ScreenRect(), banner)) << piece->gameObject()->name << " under the banner";
  Time::SetTimeScale(1.0f);

  // The result screen, which asks for the same banner, stands beside it too.
  CompleteUI& complete = *screens.complete;
  complete.canvas->SetEnabled(true);
  engine.Frame(1.0f / 60.0f);
  ASSERT_TRUE(complete.bannerRoom->Place());
  engine.Frame(1.0f / 60.0f);
  pieces.clear();
  complete.Panel->GetComponentsInChildren<RectTransform>(pieces);
  for (RectTransform* piece : pieces)
    EXPECT_FALSE(Overlap(piece->ScreenRect(), banner)) << piece->gameObject()->name << " under the banner";
}

TEST_P(RaceScreensLayout, RewardTextsStayInsideTheirRowsAndTheRowsApart) {
  CompleteUI& complete = *screens.complete;
  engine.Frame(1.0f / 60.0f);
  for (std::size_t i = 0; i < complete.reward.size(); ++i) {
    const RewardRow& row = complete.reward[i];
    const Rect panel = ScreenRect(*row.Panel);
    for (Text* text : {row.Name_val, row.Amount, row.TotalSilver, row.TotalGold})
      EXPECT_TRUE(Inside(ScreenRect(*text), panel)) << "row " << i << ": " << text->gameObject()->name;
    if (i + 1 < complete.reward.size()) {
      EXPECT_FALSE(Overlap(panel, ScreenRect(*complete.reward[i + 1].Panel)))
          << "rows " << i << " and " << i + 1;
    }
  }
  // Three stars fit the star panel; the totals are readable.
  EXPECT_EQ(complete.Stars.size(), 3u);
  EXPECT_GE(complete.TotalSilverVal->fontSize, 28);
}

TEST_P(RaceScreensLayout, OnlyTheLoadingScreenShowsAtFirstAndItIsOnTop) {
  engine.Frame(1.0f / 60.0f);
  EXPECT_TRUE(screens.loading->canvas->IsVisible());
  EXPECT_FALSE(screens.complete->canvas->IsVisible());
  EXPECT_FALSE(screens.complete->Complete_Stats_Panel->IsVisible());
  EXPECT_FALSE(screens.pause->canvas->IsVisible());
  EXPECT_FALSE(screens.scoreboard->gameObject()->activeSelf());
  for (Canvas* c : {screens.complete->canvas, screens.pause->canvas, screens.scoreboard->canvas})
    EXPECT_GT(screens.loading->canvas->sortingOrder, c->sortingOrder);
  EXPECT_GT(screens.pause->canvas->sortingOrder, screens.complete->canvas->sortingOrder);
  EXPECT_GT(screens.scoreboard->canvas->sortingOrder, screens.complete->canvas->sortingOrder);
}

INSTANTIATE_TEST_SUITE_P(Screens, RaceScreensLayout,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{2340, 1080},
                                           ScreenSize{1024, 768}, ScreenSize{800, 480},
                                           ScreenSize{1000, 1000}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace hl
