// The settings, shop, daily calendar, more-games panel and rewards column as a player sees them in a
// 1280x720 window, over a stand-in for the showroom; the frames are written to /tmp/hoverline_menu_*.png for
// a person to look at.
#include "../../platform/render/GlUiWindow.h"
#include "content/RaceScreensLook.h"
#include "content/menu/MenuData.h"
#include "content/menu/SettingsPanelBuilder.h"
#include "content/menu/ShopPanelBuilder.h"
#include "content/menu/TimedRewardsBuilder.h"
#include "content/ui/GameSprites.h"
#include "menu/Settings.h"
#include "menu/Shop.h"
#include "platform/clock/Clock.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Screenshot.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/AnimatorSystem.h"
#include "platform/ui/Canvas.h"
#include "progress/GlobalManager.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

class GlMenuRewardScreensTest : public GlUiTestBase<1280, 720> {
 protected:
  testing::TempDataFolder folder;
  ScopedFakeClock clock{*DateTime::FromCivil(2026, 12, 23, 10, 0, 0)};
  GlobalManager global;
  MenuData menu;
  int rendering = QualitySettings::GetQualityLevel();

  void SetUp() override {
    GlUiTestBase::SetUp();
    if (IsSkipped()) return;
    engine.AddSystem<TweenSystem>();
    engine.AddSystem<AnimatorSystem>();
    RegisterGameSprites();
    std::string error;
    ASSERT_TRUE(menu.LoadDefault(&error)) << error;
  }
  void TearDown() override {
    QualitySettings::SetQualityLevel(rendering);
    GlUiTestBase::TearDown();
  }
  void Shoot(const char* name) {
    for (int i = 0; i < 30; ++i) engine.Frame(0.02f);
    Draw();
    Screenshot::WritePng(std::string("/tmp/hoverline_menu_") + name + ".png", Display::width(),
                         Display::height(), pixels);
  }
  // The plate's solid fill, dimmed by nothing: the screen's own card is on top at this point.
  bool PlateAt(int x, int y) const { return Near(At(x, y), screens::kPlate, 0.04f); }
};

TEST_F(GlMenuRewardScreensTest, TheSettingsPanelSitsUnderTheBannerWithItsRows) {
  SettingsPanel made = BuildSettingsPanel(global, menu, nullptr);
  made.settings->InitializeSounds();
  made.settings->Initialize();
  Shoot("settings");
  EXPECT_TRUE(PlateAt(640, 400)) << "the card in the middle";
  EXPECT_FALSE(PlateAt(640, 700)) << "nothing of the card where the small banner goes";
}

TEST_F(GlMenuRewardScreensTest, TheShopShowsTheSilverPageFirst) {
  Shop* shop = BuildShopPanel(global, menu);
  shop->Initialize();
  Shoot("shop");
  EXPECT_FALSE(PlateAt(640, 700));
  EXPECT_TRUE(PlateAt(640, 80)) << "the card's lower edge, by the back button";
}

TEST_F(GlMenuRewardScreensTest, TheDailyCalendarAndTheRewardsColumn) {
  TimedRewards rewards = BuildTimedRewards(global, menu);
  Shoot("daily");
  EXPECT_FALSE(PlateAt(640, 700));
  rewards.dailyPanel->gameObject()->SetActive(false);
  Shoot("rewards_column");
  EXPECT_TRUE(Near(At(640, 360), Colors::White)) << "the column leaves the middle of the home screen free";
  rewards.moreGamesPanel->gameObject()->SetActive(true);
  Shoot("more_games");
  EXPECT_FALSE(PlateAt(640, 700));
}

}  // namespace
}  // namespace hl
