#include <string>

#include "AdsManagerTestScene.h"
#include "platform/sdk/AppOpenAd.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"

namespace hl {
namespace {

enum class Shown { Display, Video, Nothing };
const char* ShownName(Shown s) {
  return s == Shown::Display ? "display" : s == Shown::Video ? "video" : "none";
}

struct OrderCase {
  bool rewarded;
  int type;
  bool displayFails;
  bool videoFails;
  Shown expected;
};

std::string CaseName(const ::testing::TestParamInfo<OrderCase>& info) {
  const OrderCase& c = info.param;
  return std::string(c.rewarded ? "Rewarded" : "Interstitial") + "Type" + std::to_string(c.type) +
         (c.displayFails ? "_DisplayFails" : "") + (c.videoFails ? "_VideoFails" : "") + "_Shows_" +
         ShownName(c.expected);
}

class AdsOrderTest : public AdsManagerTest, public ::testing::WithParamInterface<OrderCase> {
 protected:
  // Both networks started and every load answered, the failing ones included.
  void StartWithFailures(const OrderCase& c) {
    AdNetworkSdk::SetLoadFailure(c.rewarded ? kRewarded : kInterstitial, c.displayFails);
    VideoAdsSdk::SetLoadFailure(c.rewarded ? kRewardedVideo : kVideo, c.videoFails);
    MakeFacade();
    ASSERT_TRUE(FramesUntil([&] { return VideoAdsSdk::IsInitialized() && ads->IsBannerLoaded(); }, 300));
    Frames(30);
  }
  bool DisplayAdShowing(const OrderCase& c) const {
    if (c.rewarded) return ads->rewardedAd1 && ads->rewardedAd1->IsShowing();
    return ads->interstitial && ads->interstitial->IsShowing();
  }
};

// Each order asks its first network, falls back on the other, and with neither able to show lets the game
// go on at once; whatever showed, the player comes back to the game as it was.
TEST_P(AdsOrderTest, TheFirstNetworkThatHasAnAdShowsItAndThePlayerComesBackToTheGameAsItWas) {
  const OrderCase c = GetParam();
  StartWithFailures(c);
  ads->ShowBanner(BannerType::SmallBannerType);
  Frames(1);
  if (c.rewarded)
    ads->ShowRewardedAd(c.type);
  else
    ads->ShowInterstitial(c.type);
  Frames(1);
  EXPECT_TRUE(LoadingOverlayUp());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  EXPECT_FALSE(StripOnScreen(ads->bannerView)) << "banners hide under the overlay";
  Frames(90);
  EXPECT_EQ(Ad(), nullptr) << "nothing shows before the 2 s wait is over";
  Frames(14);  // past the wait, well inside a video's second
  const std::string videoShown = std::string("shown ") + (c.rewarded ? kRewardedVideo : kVideo);
  switch (c.expected) {
    case Shown::Display:
      EXPECT_TRUE(DisplayAdShowing(c));
      EXPECT_EQ(log.Count(videoShown), 0);
      break;
    case Shown::Video:
      EXPECT_FALSE(DisplayAdShowing(c));
      EXPECT_EQ(log.Count(videoShown), 1);
      break;
    case Shown::Nothing:
      EXPECT_EQ(Ad(), nullptr);
      break;
  }
  if (c.expected == Shown::Nothing) {
    EXPECT_FALSE(LoadingOverlayUp()) << "released at once when no network has an ad";
  } else {
    EXPECT_TRUE(LoadingOverlayUp()) << "the overlay stays under the ad";
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    DismissAd();
  }
  EXPECT_FALSE(LoadingOverlayUp());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(ads->isAdShowing);
  EXPECT_TRUE(StripOnScreen(ads->bannerView)) << "the banner comes back";
}

INSTANTIATE_TEST_SUITE_P(
    Orders, AdsOrderTest,
    ::testing::Values(
        OrderCase{false, 0, false, false, Shown::Display}, OrderCase{false, 0, true, false, Shown::Video},
        OrderCase{false, 0, true, true, Shown::Nothing}, OrderCase{false, 1, false, false, Shown::Video},
        OrderCase{false, 1, false, true, Shown::Display}, OrderCase{false, 1, true, true, Shown::Nothing},
        OrderCase{true, 0, false, false, Shown::Display}, OrderCase{true, 0, true, false, Shown::Video},
        OrderCase{true, 0, true, true, Shown::Nothing}, OrderCase{true, 1, false, false, Shown::Video},
        OrderCase{true, 1, false, true, Shown::Display}, OrderCase{true, 1, true, true, Shown::Nothing}),
    CaseName);

using AdsFullScreenTest = AdsManagerTest;

// The overlay records the time scale in force and gives it back: a paused game (0) stays paused behind
// its pause screen, an airborne car keeps its slow motion.
TEST_F(AdsFullScreenTest, TheOverlayGivesBackTheTimeScaleItFound) {
  StartAndLoad();
  for (float before : {1.0f, 0.8f, 0.0f}) {
    SCOPED_TRACE(before);
    ASSERT_TRUE(FramesUntil([&] { return ads->IsInterstitialLoaded(); }, 100));
    Time::SetTimeScale(before);
    ads->ShowInterstitial(1);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(ads->LastTimeScale, before);
    PastTheWait();
    DismissAd();
    EXPECT_FALSE(LoadingOverlayUp());
    EXPECT_FLOAT_EQ(Time::timeScale(), before);
    Time::SetTimeScale(1.0f);
    Frames(20);  // the used placement loads again
  }
}

TEST_F(AdsFullScreenTest, ComingBackFromTheBackgroundReleasesTheOverlay) {
  StartAndLoad();
  Time::SetTimeScale(0.8f);
  ads->ShowInterstitial(0);
  PastTheWait();
  ASSERT_TRUE(ads->isAdShowing);
  engine.SetApplicationPause(true);
  EXPECT_TRUE(LoadingOverlayUp());
  engine.SetApplicationPause(false);
  EXPECT_FALSE(LoadingOverlayUp());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.8f);
  CloseAd();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.8f) << "restored once only";
}

// A second request while the first is under way would record the overlay's 0 as the game's time scale.
TEST_F(AdsFullScreenTest, ASecondRequestWhileOneIsUnderWayIsIgnored) {
  StartAndLoad();
  ads->ShowRewardedAd(0);
  Frames(10);
  ads->ShowRewardedAd(0);
  ads->ShowInterstitial(0);
  PastTheWait();
  ASSERT_NE(Ad(), nullptr);
  SkipAd();
  PastTheWait();
  EXPECT_EQ(Ad(), nullptr);
  EXPECT_FALSE(LoadingOverlayUp());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// A network that says it has an ad but then cannot show it must not leave the game behind the overlay.
TEST_F(AdsFullScreenTest, AnAdThatFailsToShowReleasesTheOverlay) {
  StartAndLoad();
  VideoAdsSdk::SetLoadFailure(kVideo, true);
  VideoAdsSdk::Show(kVideo);  // the placement is used up behind the facade's back and cannot reload
  Frames(1);
  ASSERT_NE(Ad(), nullptr);
  SkipAd();
  Frames(20);
  ads->SetIsReelVideoLoaded(true);  // a stale flag: the network no longer has the video
  ads->ShowInterstitial(1);
  PastTheWait();
  Frames(3);
  EXPECT_FALSE(LoadingOverlayUp());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(AdsFullScreenTest, TheStaticInterstitialShowsOncePerSession) {
  Prefs::SetInt(AdsManager::kSecondSessionPref, 1);
  StartAndLoad();
  ASSERT_TRUE(ads->IsInterstitialStaticReady());
  EXPECT_FALSE(ads->IsAppOpenAdLoaded());
  ads->Show_InterstitialStatic();
  Frames(1);
  EXPECT_TRUE(LoadingOverlayUp());
  PastTheWait();
  ASSERT_TRUE(ads->interstitial_Static && ads->interstitial_Static->IsShowing());
  CloseAd();
  EXPECT_FALSE(LoadingOverlayUp());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  Frames(100);
  EXPECT_FALSE(ads->interstitial_Static);
  EXPECT_FALSE(ads->IsInterstitialStaticReady());
}

TEST_F(AdsFullScreenTest, TheAppOpenAdShowsBehindTheBlackOverlayOnceAndNeverAgain) {
  StartAndLoad();
  ASSERT_TRUE(global.IsFirstSession);
  ASSERT_TRUE(FramesUntil([&] { return ads->IsAppOpenAdLoaded(); }, 50));
  ads->ShowAppOpenAd();
  Frames(1);
  EXPECT_TRUE(BlackOverlayUp());
  EXPECT_TRUE(ads->AppOpenLoadingTxt->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  Frames(static_cast<int>(AdsManager::kAppOpenWaitSeconds / 0.02f) + 2);
  EXPECT_FALSE(ads->AppOpenLoadingTxt->gameObject()->activeSelf());
  ASSERT_NE(Ad(), nullptr);
  EXPECT_FALSE(ads->IsAppOpenAdLoaded()) << "used once";
  CloseAd();
  EXPECT_FALSE(BlackOverlayUp());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  engine.SetApplicationPause(true);
  engine.SetApplicationPause(false);
  Frames(80);
  EXPECT_EQ(Ad(), nullptr);
  EXPECT_FALSE(BlackOverlayUp());
}

TEST_F(AdsFullScreenTest, ReturningToTheForegroundShowsAHeldAppOpenAd) {
  StartAndLoad();
  ASSERT_TRUE(FramesUntil([&] { return ads->IsAppOpenAdLoaded(); }, 50));
  engine.SetApplicationPause(true);
  engine.SetApplicationPause(false);
  Frames(3);  // the notifier's thread, then the main thread
  EXPECT_TRUE(BlackOverlayUp());
  Frames(60);
  ASSERT_NE(Ad(), nullptr);
  CloseAd();
  EXPECT_FALSE(BlackOverlayUp());
}

}  // namespace
}  // namespace hl
