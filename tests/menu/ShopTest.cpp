/*
 * Builds a shop screen by hand and checks its tabs, its rewards for watched videos and its way
 * back. SetUp wires two tab buttons, a scroll view two pages wide and a fake video to the Shop,
 * then calls Initialize. Tab tests either press a button and let frames pass, or feed a scroll
 * position straight into GetScrollPosition. Reward tests ask for a free currency and call
 * video.Earn() for a video watched to its end, then compare the balances in global with those read
 * at the start.
 */
#include "TestEngine.h"
#include "content/ui/UiElements.h"
#include "menu/Shop.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "progress/GlobalManager.h"
#include "support/FakeRewardedVideo.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

class ShopTest : public testing::FakeRewardedVideoHolder, public EngineTest {
 protected:
  testing::TempDataFolder folder;
  GlobalManager global;
  Shop* shop = nullptr;

  void SetUp() override {
    Canvas* canvas = ui::MakeScreenCanvas("Shop", 10);
    shop = canvas->gameObject()->AddComponent<Shop>();
    shop->canvas = canvas;
    shop->GM = &global;
    shop->Ads = &video;
    shop->ActiveBtn = "tab_on";
    shop->InActiveBtn = "tab_off";
    shop->SilverBtn = ui::MakeButton("Silver", canvas->transform(), {}, "SILVER", Colors::White);
    shop->GoldBtn = ui::MakeButton("Gold", canvas->transform(), {}, "GOLD", Colors::White);
    // A viewport with content two pages wide: the silver offers on the left page, the gold on the right.
    RectTransform* view = ui::MakeRect("View", canvas->transform(), {{0.5f, 0.5f}, {0, 0}, {1000, 400}});
    // Twice the width of the 1000 unit viewport, so there are 2000 - 1000 = 1000 units to scroll:
    // normalized position 0 shows the left page and 1 the right.
    RectTransform* content =
        ui::MakeRect("Content", view->transform(), {{0.0f, 0.5f}, {0, 0}, {2000, 400}, {0, 0.5f}});
    shop->Scroller = view->gameObject()->AddComponent<ScrollRect>();
    shop->Scroller->viewport = view;
    shop->Scroller->content = content;
    shop->Scroller->onValueChanged.Add(shop, &Shop::GetScrollPosition);
    // Comes last, once the references, buttons and scroller are in place.
    shop->Initialize();
  }
  std::string Tab(Button* tab) const { return tab->GetComponent<Image>()->sprite; }
};

TEST_F(ShopTest, TheTabButtonsScrollToTheirOffersAndLightUp) {
  shop->GoToGoldPackages();
  Frames(2);
  EXPECT_NEAR(shop->Scroller->horizontalNormalizedPosition(), 1.0f, 1e-4f);
  EXPECT_EQ(Tab(shop->GoldBtn), "tab_on");
  EXPECT_EQ(Tab(shop->SilverBtn), "tab_off");
  EXPECT_EQ(shop->focus, 2);
  shop->GoToSiverPackages();
  Frames(2);
  EXPECT_NEAR(shop->Scroller->horizontalNormalizedPosition(), 0.0f, 1e-4f);
  EXPECT_EQ(Tab(shop->SilverBtn), "tab_on");
  EXPECT_EQ(Tab(shop->GoldBtn), "tab_off");
  EXPECT_EQ(shop->focus, 1);
}

// Dragging across the middle switches the tabs once; the middle itself belongs to the silver side.
TEST_F(ShopTest, TheTabsFollowTheScrollPositionAcrossTheMiddleOnly) {
  struct Step {
    float x;
    int focus;
    const char* gold;
  };
  // The side changes strictly above 0.5: 0.51 lights the gold tab, and coming back to exactly 0.5
  // lights the silver one again.
  const Step steps[] = {{0.2f, 1, "tab_off"}, {0.5f, 1, "tab_off"}, {0.51f, 2, "tab_on"},
                        {0.9f, 2, "tab_on"},  {0.5f, 1, "tab_off"}, {0.0f, 1, "tab_off"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.x);
    shop->GetScrollPosition({s.x, 0.0f});
    EXPECT_EQ(shop->focus, s.focus);
    EXPECT_EQ(Tab(shop->GoldBtn), s.gold);
  }
  // Sprites change only on a change of side: a tab repainted by hand stays as it is on the same side.
  shop->GoldBtn->GetComponent<Image>()->sprite = "marked";
  // The last step left focus at 1, and 0.3 is still on the silver side, so nothing may be
  // repainted.
  shop->GetScrollPosition({0.3f, 0.0f});
  EXPECT_EQ(Tab(shop->GoldBtn), "marked");
}

TEST_F(ShopTest, EachEarnedVideoPaysItsCurrencyOnce) {
  // The rewards are checked as differences, so the test doesn't depend on what a new profile
  // starts with.
  const int gold = global.playerData.TotalGold, silver = global.playerData.TotalSilver;
  for (int i = 0; i < 2; ++i) {
    shop->WatchAdForFreeGold();
    video.Earn();
    video.Earn();  // not the shop's: its grant took itself off
  }
  // Two rounds of 25. Had the second Earn of each round paid as well, this would be 100.
  EXPECT_EQ(global.playerData.TotalGold, gold + 50);
  shop->WatchAdForFreeSilver();
  video.Earn();
  EXPECT_EQ(global.playerData.TotalSilver, silver + 5000);
  EXPECT_EQ(video.shown, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(video.rewardType, 1);
}

TEST_F(ShopTest, AVideoClosedUnwatchedLeavesNoSecondGrantBehind) {
  const int gold = global.playerData.TotalGold, silver = global.playerData.TotalSilver;
  shop->WatchAdForFreeSilver();  // skipped: no reward comes
  // The gold request has to replace the silver grant still waiting; with both in place, one Earn
  // would pay 25 gold and 5000 silver.
  shop->WatchAdForFreeGold();
  video.Earn();
  EXPECT_EQ(global.playerData.TotalGold, gold + 25);
  EXPECT_EQ(global.playerData.TotalSilver, silver);
}

TEST_F(ShopTest, WithoutAVideoTheFreeButtonsDoNothing) {
  video.loaded = false;
  shop->WatchAdForFreeGold();
  shop->WatchAdForFreeSilver();
  EXPECT_TRUE(video.shown.empty());
  // A handler left here would pay out on a video that some later request shows.
  EXPECT_FALSE(video.success.HasHandlers());
}

TEST_F(ShopTest, BackReturnsToWhereThePlayerCameFrom) {
  int back = 0;
  shop->BackFromShop = [&] { ++back; };
  shop->Back();
  EXPECT_EQ(back, 1);
  EXPECT_FALSE(shop->canvas->enabled());
}

}  // namespace
}  // namespace hl
