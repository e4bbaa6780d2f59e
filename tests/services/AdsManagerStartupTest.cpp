/*
 * Checks how the advertising facade comes up: which ads it asks for in a first and a later
 * session, when the two networks start, and which switches keep ads from being requested.
 * Preferences, device reachability and facade options are put in place before the facade runs its
 * first frame; then frames are run and the facade's and the networks' state is read. StartAndLoad
 * comes in where loading must have finished first. AdsManager::Instance allows one living facade,
 * so a test that goes through several destroys the current one and runs frames before it makes the
 * next.
 */
#include <string>
#include <vector>

#include "AdsManagerTestScene.h"
#include "platform/sdk/AdsSettings.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/storage/Prefs.h"
#include "services/AnalyicsManager.h"

namespace hl {
namespace {

using AdsStartupTest = AdsManagerTest;

TEST_F(AdsStartupTest, FirstSessionLoadsTheAppOpenAdAndALaterSessionTheStaticInterstitial) {
  struct Case {
    bool secondSession;
    bool firstSessionExpected;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.secondSession ? "a later session" : "a fresh installation");
    Prefs::DeleteAll();
    // DeleteAll has just removed the key, so a fresh installation is the case where this line is
    // skipped.
    if (c.secondSession) Prefs::SetInt(AdsManager::kSecondSessionPref, 1);
    // Preset to the opposite of what is expected, so the check below passes only if the facade
    // itself wrote the flag.
    global.IsFirstSession = !c.firstSessionExpected;
    MakeFacade();
    Frames(1);
    EXPECT_EQ(global.IsFirstSession, c.firstSessionExpected);
    EXPECT_TRUE(Prefs::HasKey(AdsManager::kSecondSessionPref)) << "written at once";
    StartAndLoad();
    // EverythingLoaded waits for neither the app-open ad nor the static interstitial, so 20 more
    // frames (0.4 s) give their 0.2 s loads time to end.
    Frames(20);
    EXPECT_EQ(ads->IsAppOpenAdLoaded(), c.firstSessionExpected);
    // Ready in both cases; the app-open ad alone tells the two sessions apart here.
    EXPECT_TRUE(ads->IsInterstitialStaticReady());
    Destroy(ads->gameObject());
    Frames(1);
    // If the old instance were still registered, the facade of the next case would take itself for
    // a duplicate and go.
    ASSERT_EQ(AdsManager::Instance, nullptr);
    dispatcher.Drain();
  }
}

TEST_F(AdsStartupTest, TestModeUsesTheNetworksTestUnitsButKeepsTheStaticUnit) {
  // The setup runs after MakeFacade has filled in its own unit ids and before the facade starts,
  // so the ids compared below were exchanged by the facade during its first frame.
  MakeFacade([](AdsManager& a) { a.isTestAds = true; });
  Frames(1);
  EXPECT_EQ(ads->SmallBannerID, AdNetworkSdk::kTestBannerId);
  EXPECT_EQ(ads->LargeBannerID, AdNetworkSdk::kTestBannerId);
  EXPECT_EQ(ads->InterstitialID, AdNetworkSdk::kTestInterstitialId);
  EXPECT_EQ(ads->PrimoRewardedID, AdNetworkSdk::kTestRewardedId);
  EXPECT_EQ(ads->AppOpenID, AdNetworkSdk::kTestAppOpenId);
  EXPECT_EQ(ads->appId, AdNetworkSdk::kTestAppId);
  EXPECT_EQ(ads->InterstitialStaticID, kStatic);
  StartAndLoad();
  EXPECT_TRUE(VideoAdsSdk::IsTestMode());
}

// The networks start one after the other, a second apart, after a first second of game time.
TEST_F(AdsStartupTest, TheNetworksStartAfterASecondOfGameTimeAndNotWhileTimeStandsStill) {
  MakeFacade();
  Time::SetTimeScale(0.0f);
  // 100 frames are 2 s of real time, twice the wait, but no game time passes.
  Frames(100);
  EXPECT_FALSE(ads->AllPluginsInitialized) << "the wait is in scaled time";
  Time::SetTimeScale(1.0f);
  // 51 frames of 0.02 s make 1.02 s, just past the first second.
  Frames(51);
  EXPECT_TRUE(ads->AllPluginsInitialized);
  EXPECT_TRUE(FramesUntil([] { return AdNetworkSdk::IsInitialized(); }, 20));
  // Checked the moment the display network is up, which proves the order; the 70 frames after it
  // (1.4 s) cover the second between the networks and the video network's own start.
  EXPECT_FALSE(VideoAdsSdk::IsInitialized());
  EXPECT_TRUE(FramesUntil([] { return VideoAdsSdk::IsInitialized(); }, 70));
}

TEST_F(AdsStartupTest, WithoutANetworkAtStartUpNothingStartsAndNothingRetries) {
  Device::SetReachabilityForTests(NetworkReachability::NotReachable);
  MakeFacade();
  // 80 frames are 1.6 s, so the start-up second runs out while the device is still offline. The
  // connection then comes back for 4 s without effect.
  Frames(80);
  Device::SetReachabilityForTests(NetworkReachability::ReachableViaLocalAreaNetwork);
  Frames(200);
  EXPECT_FALSE(ads->AllPluginsInitialized);
  EXPECT_FALSE(AdNetworkSdk::IsInitialized());
  EXPECT_FALSE(VideoAdsSdk::IsInitialized());
  EXPECT_FALSE(ads->bannerView || ads->interstitial || ads->interstitial_Static || ads->AppOpenAd);
  ads->ShowBanner(BannerType::SmallBannerType);
  EXPECT_FALSE(ads->IsBannerShowing);
  EXPECT_FALSE(ads->IsInterstitialLoaded());
  EXPECT_FALSE(ads->IsInterstitialStaticReady());
  // The order of these three checks matters: IsRewardedLoaded answers false but creates
  // rewardedAd1 on the way, so the null check has to come before it.
  EXPECT_FALSE(ads->rewardedAd1);
  EXPECT_FALSE(ads->IsRewardedLoaded());
  EXPECT_TRUE(ads->rewardedAd1) << "asking still requests a display-network rewarded ad";
}

// The player's switch wins over the clearing of the switches at start-up, however it was given.
TEST_F(AdsStartupTest, NoAdsTurnsEveryAdOffWhicheverWayItWasGiven) {
  enum class Way { Option, Preference, Settings };
  for (Way way : {Way::Option, Way::Preference, Way::Settings}) {
    SCOPED_TRACE(static_cast<int>(way));
    Prefs::DeleteAll();
    if (way == Way::Preference) Prefs::SetInt(AdsManager::kNoAdsPref, 1);
    if (way == Way::Settings) {
      AdsSettings settings =
          AdsSettings::Parse(R"({"no_ads": true, "display": {"banner_small": "u/1"}})", "t");
      // This path does not go through MakeFacade, so the fixture's pointer is set by hand for the
      // checks below.
      ads = BuildAdsManager(settings, &global, {});
    } else {
      MakeFacade([&](AdsManager& a) { a.noAds = way == Way::Option; });
    }
    Frames(300);
    EXPECT_TRUE(ads->isAdsDisabled);
    EXPECT_FALSE(ads->AllPluginsInitialized);
    EXPECT_FALSE(AdNetworkSdk::IsInitialized());
    EXPECT_FALSE(ads->IsRewardedLoaded());
    // Unlike in the offline test, asking with IsRewardedLoaded just above must not create the ad.
    EXPECT_FALSE(ads->rewardedAd1) << "no request either";
    EXPECT_FALSE(ads->IsInterstitialLoaded());
    ads->ShowInterstitial(0);
    ads->ShowRewardedAd(0);
    Frames(2);
    EXPECT_FALSE(LoadingOverlayUp()) << "no overlay for an ad that cannot come";
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    Destroy(ads->gameObject());
    Frames(1);
  }
}

TEST_F(AdsStartupTest, BannersOnlyShowsBannersAndNeverAsksForAFullScreenAd) {
  MakeFacade([](AdsManager& a) { a.IsOnlyBanners = true; });
  // EverythingLoaded also needs an interstitial and a rewarded ad, which never exist in this mode,
  // so the test waits for the two banners alone.
  ASSERT_TRUE(FramesUntil([&] { return ads->IsBannerLoaded() && ads->IsLargeBannerLoaded(); }, 300));
  Frames(100);
  ads->ShowBanner(BannerType::SmallBannerType);
  Frames(1);
  EXPECT_TRUE(StripOnScreen(ads->bannerView));
  EXPECT_FALSE(ads->IsInterstitialLoaded());
  EXPECT_FALSE(ads->IsInterstitialStaticReady());
  EXPECT_FALSE(ads->IsRewardedLoaded());
  EXPECT_FALSE(ads->IsReelRewardedVideoReady());
  EXPECT_FALSE(ads->interstitial || ads->interstitial_Static || ads->AppOpenAd || ads->rewardedAd1);
  ads->ShowInterstitial(1);
  ads->ShowRewardedAd(1);
  PastTheWait();
  EXPECT_EQ(Ad(), nullptr);
  EXPECT_FALSE(LoadingOverlayUp());
  EXPECT_TRUE(StripOnScreen(ads->bannerView)) << "the banner was never taken down";
}

TEST_F(AdsStartupTest, ASecondFacadeRemovesItselfAndTheFirstLivesOnAcrossSceneLoads) {
  AdsManager* first = MakeFacade();
  // A Ref turns false once its object is destroyed, so it can be tested after the duplicate has
  // gone; a raw pointer could not.
  Ref<AdsManager> second(MakeFacade());
  Frames(1);
  EXPECT_EQ(AdsManager::Instance, first);
  EXPECT_FALSE(second);
  // The second MakeFacade left the fixture pointing at the destroyed facade.
  ads = first;
  EXPECT_EQ(first->gameObject()->scene(), engine.KeepAliveScene());
}

// Destroyed while its loads are under way: the answers arriving later reach nobody.
TEST_F(AdsStartupTest, AFacadeDestroyedWhileTheNetworksWorkIsNotCalledAgain) {
  MakeFacade();
  Frames(60);  // the display network is starting
  Destroy(ads->gameObject());
  Frames(200);
  EXPECT_EQ(AdsManager::Instance, nullptr);
  // The second half destroys the facade with a rewarded video on screen. WatchAd needs only the
  // overlay, so the video still runs to its end and its answers arrive with no facade left.
  MakeFacade();
  StartAndLoad();
  ads->ShowRewardedAd(0);
  PastTheWait();
  Destroy(ads->gameObject());
  WatchAd();
  Frames(20);
}

TEST_F(AdsStartupTest, QuittingMarksTheInstallationAndLogsDirectQuit) {
  const std::string events = folder.File("analytics.jsonl");
  AnalyticsSdk::Configure(events, DependencyStatus::Available, 0.1f);
  GameObject::Create("Analytics")->AddComponent<AnalyicsManager>();
  MakeFacade();
  // 0.4 s outlasts the 0.1 s dependency check; before it answers, events without parameters are
  // dropped.
  Frames(20);
  // Overwrites the mark made at start-up, so the 1 read below can only come from quitting.
  Prefs::SetInt(AdsManager::kSecondSessionPref, 0);
  engine.NotifyQuit();
  EXPECT_EQ(Prefs::GetInt(AdsManager::kSecondSessionPref), 1);
  const std::vector<std::string> reported = AnalyticsSdk::ReportedEvents();
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back(), "DirectQuit");
  AnalyticsSdk::Reset();
}

}  // namespace
}  // namespace hl
