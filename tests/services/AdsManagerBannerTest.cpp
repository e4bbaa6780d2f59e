/*
 * Checks the two banners of the ads facade, a small strip at the top and a large one at the bottom
 * right, of which at most one may be on screen. The tests ask for a banner, let frames pass and
 * then compare the strips on screen with what was asked for, in one test also with the facade's
 * own flags. Requests count only once a banner has loaded, so most tests load everything first.
 * The last test drives the banners through the loading screen and the quit dialog instead.
 */
#include "AdsManagerTestScene.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "services/Loading.h"
#include "services/QuitM.h"

namespace hl {
namespace {

using AdsBannerTest = AdsManagerTest;

TEST_F(AdsBannerTest, BannersHaveTheirSizesAndPlacesAndStayHiddenUntilAsked) {
  StartAndLoad();
  Frames(2);
  EXPECT_EQ(ads->bannerView->size().width, 320);
  EXPECT_EQ(ads->bannerView->size().height, 50);
  EXPECT_EQ(ads->bannerView->position(), AdPosition::Top);
  EXPECT_EQ(ads->bannerView_Large->size().width, 300);
  EXPECT_EQ(ads->bannerView_Large->size().height, 250);
  EXPECT_EQ(ads->bannerView_Large->position(), AdPosition::BottomRight);
  EXPECT_FALSE(StripOnScreen(ads->bannerView));
  EXPECT_FALSE(StripOnScreen(ads->bannerView_Large));
}

TEST_F(AdsBannerTest, AtMostOneBannerIsOnScreen) {
  StartAndLoad();
  enum class Step { Small, Large, Hide };
  struct Case {
    Step step;
    bool small, large;
  };
  // The steps share one facade, so each starts from what the last one left: a swap in both
  // directions, the same banner asked for twice, and a show after a hide.
  const Case steps[] = {{Step::Small, true, false}, {Step::Large, false, true}, {Step::Large, false, true},
                        {Step::Small, true, false}, {Step::Hide, false, false}, {Step::Large, false, true},
                        {Step::Hide, false, false}};
  int i = 0;
  for (const Case& c : steps) {
    SCOPED_TRACE(i++);
    if (c.step == Step::Hide)
      ads->HideBanners();
    else
      ads->ShowBanner(c.step == Step::Small ? BannerType::SmallBannerType : BannerType::LargeBannerType);
    Frames(1);
    EXPECT_EQ(StripOnScreen(ads->bannerView), c.small);
    EXPECT_EQ(StripOnScreen(ads->bannerView_Large), c.large);
    // The flags have to agree with the strips after every step, including the hides.
    EXPECT_EQ(ads->IsBannerShowing, c.small);
    EXPECT_EQ(ads->IsLargeBannerShowing, c.large);
  }
}

TEST_F(AdsBannerTest, ABannerAskedForBeforeItLoadedShowsOnlyWhenAskedAgain) {
  MakeFacade();
  // The view exists before its ad has loaded, and that gap is what this test needs. The assertion
  // also stops the test before a null view is used.
  ASSERT_TRUE(FramesUntil([&] { return ads->bannerView != nullptr; }, 200));
  ads->ShowBanner(BannerType::SmallBannerType);
  EXPECT_FALSE(ads->IsBannerShowing);
  ASSERT_TRUE(FramesUntil([&] { return ads->IsBannerLoaded(); }, 50));
  Frames(2);
  // The early request was dropped, not queued: loading alone brings nothing up.
  EXPECT_FALSE(StripOnScreen(ads->bannerView));
  ads->ShowBanner(BannerType::SmallBannerType);
  Frames(1);
  EXPECT_TRUE(StripOnScreen(ads->bannerView));
}

// The loading screen hides every banner while it covers the screen and puts the small one up when it
// has gone; the quit dialog shows the large one and the small one again when dismissed.
TEST_F(AdsBannerTest, TheLoadingScreenAndTheQuitDialogShowTheirBanners) {
  StartAndLoad();
  // A banner has to be up first, or the check that the loading screen hides it would pass
  // trivially.
  ads->ShowBanner(BannerType::LargeBannerType);
  GameObject* screen = GameObject::Create("Loading");
  Loading* loading = screen->AddComponentWith<Loading>([&](Loading& l) {
    l.canvas = screen->AddComponent<Canvas>();
    l.Tips = {"tip"};
  });
  loading->Initialize();
  Frames(1);
  EXPECT_FALSE(StripOnScreen(ads->bannerView) || StripOnScreen(ads->bannerView_Large));
  loading->CloseLoading();
  Frames(1);
  EXPECT_TRUE(StripOnScreen(ads->bannerView));

  GameObject* dialog = GameObject::Create("Quit");
  int homes = 0;
  // The canvas and the callback are in place before Initialize runs; the callback counts into a
  // local of this test.
  QuitM* quit = dialog->AddComponentWith<QuitM>([&](QuitM& q) {
    q.canvas = dialog->AddComponent<Canvas>();
    q.OpenHome = [&] { ++homes; };
  });
  quit->Initialize();
  Frames(1);
  EXPECT_TRUE(StripOnScreen(ads->bannerView_Large));
  EXPECT_FALSE(StripOnScreen(ads->bannerView));
  quit->No_Quit();
  Frames(1);
  EXPECT_TRUE(StripOnScreen(ads->bannerView));
  EXPECT_FALSE(StripOnScreen(ads->bannerView_Large));
  // Counted over opening and dismissing together, so a call made already on opening would show up
  // as a second one.
  EXPECT_EQ(homes, 1);
}

}  // namespace
}  // namespace hl
