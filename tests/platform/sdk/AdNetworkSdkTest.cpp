#include <memory>

#include "AdSdkTestScene.h"
#include "platform/core/Random.h"
#include "platform/sdk/AppOpenAd.h"
#include "platform/sdk/AppStateNotifier.h"
#include "platform/sdk/BannerView.h"
#include "platform/sdk/InterstitialAd.h"
#include "platform/sdk/RewardedAd.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hl {
namespace {

class DisplayAdsTest : public AdSdkTest {
 protected:
  // Members instead of locals, so that callbacks can reach them through the fixture and they still
  // exist while TearDown drains the dispatcher.
  std::shared_ptr<InterstitialAd> interstitial;
  std::shared_ptr<RewardedAd> rewarded;
  std::shared_ptr<BannerView> banner;

  // Subscribes the log to every event of a full-screen ad.
  void Watch(FullScreenAd& ad, const std::string& name) {
    // The name is copied into each handler, as the events fire long after this call has returned.
    ad.OnAdLoaded.Add(this, [this, name] { log.Add(name + " loaded"); });
    ad.OnAdFailedToLoad.Add(
        this, [this, name](const LoadAdError& e) { log.Add(name + " failed " + AdErrorCodeName(e.code)); });
    ad.OnAdFullScreenContentOpened.Add(this, [this, name] { log.Add(name + " opened"); });
    ad.OnAdFullScreenContentClosed.Add(this, [this, name] { log.Add(name + " closed"); });
    ad.OnAdFullScreenContentFailed.Add(this, [this, name](const AdError& e) {
      log.Add(name + " failed to show " + AdErrorCodeName(e.code));
    });
  }
  // Subscribes before loading so that the loaded event cannot be missed. The wait is met by any
  // matching entry in the log, so a second ad under the same name needs the log cleared first.
  std::shared_ptr<InterstitialAd> LoadedInterstitial() {
    auto ad = InterstitialAd::Create("unit/interstitial");
    Watch(*ad, "interstitial");
    ad->LoadAd();
    WaitFor("interstitial loaded");
    return ad;
  }
  std::shared_ptr<RewardedAd> LoadedRewarded() {
    auto ad = RewardedAd::Create("unit/rewarded");
    Watch(*ad, "rewarded");
    ad->OnUserEarnedReward.Add(this, [this](const Reward& r) {
      // The cast keeps decimals out of the entry. A reward of type "reward" and amount 1 is logged
      // as "reward reward 1", the text the tests look for.
      log.Add("reward " + r.Type + " " + std::to_string(static_cast<int>(r.Amount)));
    });
    ad->LoadAd();
    WaitFor("rewarded loaded");
    return ad;
  }
};

TEST_F(DisplayAdsTest, InitializeCompletesOnAWorkerThreadInALaterFrame) {
  Frames(1);
  const std::uint64_t askedAt = Time::frameCount();
  AdNetworkSdk::Initialize(
      [this](const InitializationStatus& status) { log.Add(status.ready ? "ready" : "not ready"); });
  Frames(3);  // 0.06 s of the 0.1 s
  EXPECT_EQ(log.Count("ready"), 0);
  EXPECT_FALSE(AdNetworkSdk::IsInitialized());
  WaitFor("ready");
  EXPECT_TRUE(AdNetworkSdk::IsInitialized());
  // Nothing had arrived after three frames, so the callback's frame must be later than that.
  EXPECT_GT(log.entries[0].frame, askedAt + 3);
  // This is false for an empty log as well, so it also proves that something was recorded.
  EXPECT_TRUE(log.AllOffThread(mainThread));
}

TEST_F(DisplayAdsTest, BannerLoadsAfterItsDelayAndShowsAStripOfItsSizeAtItsPlace) {
  banner = BannerView::Create("unit/banner", AdSize::Banner(), AdPosition::Top);
  banner->OnBannerAdLoaded.Add(this, [this] { log.Add("loaded"); });
  banner->LoadAd();
  Frames(5);  // 0.1 s of the 0.2 s
  EXPECT_EQ(log.Count("loaded"), 0);
  EXPECT_FALSE(banner->IsLoaded());
  WaitFor("loaded");
  EXPECT_TRUE(log.AllOffThread(mainThread));
  EXPECT_TRUE(banner->IsLoaded());
  Frames(1);  // the strip is built on the main thread
  ASSERT_NE(banner->Strip(), nullptr);
  // The strip's first child is the visible rectangle; its screen rectangle is in pixels with y
  // growing upwards, so a banner at the top has its yMax at the screen height.
  const Rect r =
      banner->Strip()->transform().GetChild(0)->gameObject()->GetComponent<RectTransform>()->ScreenRect();
  const float density = AdSize::Density();  // 720 / 360
  EXPECT_FLOAT_EQ(density, 2.0f);
  // Sizes are given in density-independent units: 320 by 50 at a density of 2 becomes 640 by 100
  // pixels.
  EXPECT_NEAR(r.width, 320 * density, 0.5f);
  EXPECT_NEAR(r.height, 50 * density, 0.5f);
  EXPECT_NEAR(r.yMax(), Screen::height(), 0.5f);
  EXPECT_NEAR(r.center().x, Screen::width() / 2.0f, 0.5f);
  EXPECT_EQ(banner->GetHeightInPixels(), 100.0f);

  // Hiding removes the strip but not the loaded ad, which is why Show can bring it back below
  // without another load. Destroy gives up both.
  banner->Hide();
  EXPECT_EQ(banner->Strip(), nullptr);
  EXPECT_FALSE(banner->IsVisible());
  banner->Show();
  EXPECT_NE(banner->Strip(), nullptr);
  banner->Destroy();
  Frames(1);
  EXPECT_EQ(banner->Strip(), nullptr);
  EXPECT_FALSE(banner->IsLoaded());
}

TEST_F(DisplayAdsTest, BannerHiddenFromItsLoadedCallbackNeverAppearsAndAForcedFailureReportsFailed) {
  // The game hides each banner the first time it loads, from the SDK's thread.
  banner = BannerView::Create("unit/large", AdSize::MediumRectangle(), AdPosition::BottomRight);
  banner->OnBannerAdLoaded.Add(this, [this] {
    // Runs on the worker, before the main thread has had a frame in which to build the strip, so
    // the banner must never flash up.
    banner->Hide();
    log.Add("loaded");
  });
  AdNetworkSdk::SetLoadFailure("unit/broken", true);
  auto broken = BannerView::Create("unit/broken", AdSize::Banner(), AdPosition::Top);
  broken->OnBannerAdLoaded.Add(this, [this] { log.Add("broken loaded"); });
  broken->OnBannerAdLoadFailed.Add(this, [this](const LoadAdError& e) {
    log.Add(std::string("broken failed ") + AdErrorCodeName(e.code));
  });
  banner->LoadAd();
  broken->LoadAd();
  // 30 frames are 0.6 s, three times the load delay. The strip is checked on each of them, since a
  // banner visible for a single frame would be missed by one check at the end.
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    EXPECT_EQ(banner->Strip(), nullptr) << "frame " << i;
  }
  EXPECT_EQ(log.Names(), (std::vector<std::string>{"loaded", "broken failed NoFill"}));
  EXPECT_TRUE(log.AllOffThread(mainThread));
  EXPECT_FALSE(broken->IsLoaded());
  // Called on the main thread, where the strip is there as soon as the call returns.
  banner->Show();
  ASSERT_NE(banner->Strip(), nullptr);
  const Rect r =
      banner->Strip()->transform().GetChild(0)->gameObject()->GetComponent<RectTransform>()->ScreenRect();
  // Bottom right means that the right edge meets the screen width and the lower edge is at 0. The
  // width is 300 units at a density of 2, so 600 pixels.
  EXPECT_NEAR(r.xMax(), Screen::width(), 0.5f);
  EXPECT_NEAR(r.yMin(), 0.0f, 0.5f);
  EXPECT_NEAR(r.width, 600.0f, 0.5f);
}

TEST_F(DisplayAdsTest, ShownInterstitialIsATopMostOverlayThatBlocksTheGameUntilItsCloseButtonIsTapped) {
  Canvas* game = MakeCanvas("game", 100);
  Button* play = MakeButton("play", *game, {640, 360}, {1280, 720});
  Clicks playClicks;
  playClicks.Watch(*play);
  interstitial = LoadedInterstitial();
  interstitial->Show();
  HouseAdOverlay* overlay = HouseAdOverlay::Current();
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(interstitial->IsLoaded()) << "a shown ad is used up";
  std::vector<Canvas*> roots;
  Canvas::GetSortedRoots(roots);
  // Roots are sorted from back to front, so the last one is on top, here above a game canvas with
  // order 100.
  EXPECT_EQ(roots.back(), overlay->canvas());
  EXPECT_EQ(overlay->titleText()->text, "Hoverline Turbo - race the sky!");

  Tap({640, 360});  // on the game's button, under the ad
  // Presses are counted as well as clicks, because a press that reached the button would already
  // mean the ad lets touches through.
  EXPECT_EQ(playClicks.clicks + playClicks.downs, 0);
  Button* close = overlay->closeButton();
  ASSERT_NE(close, nullptr);
  const Vector2 x = CentreOf(*close);
  // The button exists from the start but does nothing until the 0.5 s delay is over, so this tap
  // must leave the overlay up and log nothing.
  Tap(x);  // before the close delay
  EXPECT_EQ(HouseAdOverlay::Current(), overlay);
  EXPECT_EQ(log.Count("interstitial closed"), 0);

  Frames(25);  // past 0.5 s
  EXPECT_NE(overlay->countdownText(), nullptr);
  EXPECT_EQ(overlay->countdownText()->text, "");
  EXPECT_TRUE(close->IsInteractable());
  Tap(x);
  EXPECT_EQ(HouseAdOverlay::Current(), nullptr);
  // The overlay is gone as soon as the tap is handled, but the closed event comes through the
  // worker and has to be waited for.
  WaitFor("interstitial closed");
  EXPECT_EQ(log.Names(),
            (std::vector<std::string>{"interstitial loaded", "interstitial opened", "interstitial closed"}));
  EXPECT_TRUE(log.AllOffThread(mainThread));
  Tap({640, 360});
  EXPECT_EQ(playClicks.clicks, 1) << "the game takes touches again";
}

TEST_F(DisplayAdsTest, RewardedWatchedToTheEndRewardsOnceThenCloses) {
  rewarded = LoadedRewarded();
  rewarded->Show();
  HouseAdOverlay* overlay = HouseAdOverlay::Current();
  ASSERT_NE(overlay, nullptr);
  ASSERT_NE(overlay->progressFill(), nullptr);
  EXPECT_EQ(overlay->closeButton(), nullptr);
  Frames(25);
  // 25 frames are 0.5 s of the 1 s video, so the bar is half full. The 0.5 s left is shown as 1 s
  // because the countdown rounds up.
  EXPECT_NEAR(overlay->progressFill()->fillAmount(), 0.5f, 0.05f);
  EXPECT_EQ(overlay->countdownText()->text, "Reward in 1 s");
  WaitFor("rewarded closed");
  // Extra frames after the close would bring out a second reward or a second close, which the
  // exact list below would then show.
  Frames(10);
  EXPECT_EQ(log.Names(), (std::vector<std::string>{"rewarded loaded", "rewarded opened", "reward reward 1",
                                                   "rewarded closed"}));
  EXPECT_TRUE(log.AllOffThread(mainThread));
  EXPECT_EQ(HouseAdOverlay::Current(), nullptr);
}

TEST_F(DisplayAdsTest, RewardedSkippedClosesWithoutReward) {
  rewarded = LoadedRewarded();
  rewarded->Show();
  HouseAdOverlay* overlay = HouseAdOverlay::Current();
  ASSERT_NE(overlay, nullptr);
  ASSERT_NE(overlay->skipButton(), nullptr);
  Frames(5);
  Tap(CentreOf(*overlay->skipButton()));
  EXPECT_EQ(HouseAdOverlay::Current(), nullptr);
  WaitFor("rewarded closed");
  // 100 frames are 2 s, twice the video's length, so a reward timer still running after the skip
  // would have fired by now.
  Frames(100);  // well past the video's length
  EXPECT_EQ(log.Count("reward reward 1"), 0);
  EXPECT_EQ(log.Count("rewarded closed"), 1);
}

TEST_F(DisplayAdsTest, OverlayRunsOnRealTimeWhileTheGameIsFrozen) {
  // Set before any frame has run, which is why game time can be compared with exactly zero at the
  // end.
  Time::SetTimeScale(0.0f);
  rewarded = LoadedRewarded();  // loads count real time too
  rewarded->Show();
  HouseAdOverlay* overlay = HouseAdOverlay::Current();
  ASSERT_NE(overlay, nullptr);
  Frames(25);
  EXPECT_GT(overlay->progressFill()->fillAmount(), 0.4f);
  WaitFor("reward reward 1");

  // The wait above was for the reward, not the close. Loading takes another 0.2 s, which gives the
  // rewarded overlay time to go; while it is up, this ad would be refused.
  interstitial = LoadedInterstitial();
  interstitial->Show();
  overlay = HouseAdOverlay::Current();
  ASSERT_NE(overlay, nullptr);
  Frames(30);
  Tap(CentreOf(*overlay->closeButton()));
  WaitFor("interstitial closed");
  // The ads must leave the game's time scale as they found it, or a paused game would start
  // running behind them.
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_EQ(Time::time(), 0.0);
}

TEST_F(DisplayAdsTest, ShowingAnAdThatCannotShowFailsCleanly) {
  interstitial = InterstitialAd::Create("unit/interstitial");
  Watch(*interstitial, "interstitial");
  interstitial->Show();  // never loaded
  EXPECT_EQ(HouseAdOverlay::Current(), nullptr);
  WaitFor("interstitial failed to show NotReady");

  rewarded = LoadedRewarded();
  // Both ads are loaded before either is shown, so the refusal that follows can only come from the
  // overlay being taken.
  interstitial->LoadAd();
  WaitFor("interstitial loaded");
  rewarded->Show();
  HouseAdOverlay* overlay = HouseAdOverlay::Current();
  interstitial->Show();  // while the rewarded ad is up
  WaitFor("interstitial failed to show AlreadyShowing");
  EXPECT_EQ(HouseAdOverlay::Current(), overlay);
  EXPECT_TRUE(interstitial->IsLoaded()) << "a refused show keeps the ad";
  // Showing used this ad up, so the answer is NotReady and not AlreadyShowing: the ad's own state
  // is checked before the screen.
  rewarded->Show();  // the one on screen
  WaitFor("rewarded failed to show NotReady");
  EXPECT_EQ(log.Count("interstitial opened"), 0);
  EXPECT_TRUE(log.AllOffThread(mainThread));
}

TEST_F(DisplayAdsTest, ShowFromTheSdkThreadAndDroppedAdsAreSafe) {
  // The loaded callback shows the ad at once, from the worker: the overlay comes up on the main thread.
  interstitial = InterstitialAd::Create("unit/interstitial");
  // Reads the member on the worker thread, so the main thread leaves it alone until the overlay is
  // up and the handler has done its work.
  interstitial->OnAdLoaded.Add(this, [this] { interstitial->Show(); });
  Watch(*interstitial, "interstitial");
  interstitial->LoadAd();
  ASSERT_TRUE(FramesUntil([] { return HouseAdOverlay::Current() != nullptr; }));
  // Dropped while on screen: the close still arrives.
  interstitial.reset();
  HouseAdOverlay::Current()->Close();  // a close from code still waits for the delay
  // 30 frames are 0.6 s, past the 0.5 s delay that made the first Close have no effect.
  Frames(30);
  HouseAdOverlay::Current()->Close();
  WaitFor("interstitial closed");

  // Dropped while loading: the load is forgotten.
  auto dropped = InterstitialAd::Create("unit/other");
  Watch(*dropped, "dropped");
  dropped->LoadAd();
  dropped.reset();
  // Three times the load delay, so a load that was still alive would have reported by now.
  Frames(30);
  EXPECT_EQ(log.Count("dropped loaded"), 0);
}

TEST_F(DisplayAdsTest, FillRateDecidesLoadsThroughTheSeededRandomSource) {
  AdNetworkBehaviour behaviour = AdNetworkSdk::Behaviour();
  behaviour.fillRate = 0.5f;
  AdNetworkSdk::Configure(behaviour);
  // A fixed seed gives the same draws on each run, so the count below cannot vary by chance.
  Random::InitState(7);
  int served = 0;
  // DecideLoad returns an error or nothing, and nothing means served. At a fill rate of 0.5 about
  // 100 of the 200 loads are served; the bounds of 70 and 130 leave room for a different seed.
  for (int i = 0; i < 200; ++i) served += !AdNetworkSdk::DecideLoad("unit/a").has_value();
  EXPECT_GT(served, 70);
  EXPECT_LT(served, 130);
  behaviour.fillRate = 0.0f;
  AdNetworkSdk::Configure(behaviour);
  EXPECT_EQ(AdNetworkSdk::DecideLoad("unit/a")->code, AdErrorCode::NoFill);
  EXPECT_EQ(AdNetworkSdk::DecideLoad("")->code, AdErrorCode::InvalidRequest);
}

TEST_F(DisplayAdsTest, AppOpenAdLoadsThroughItsCompletionAndClosesAsDismissed) {
  std::shared_ptr<AppOpenAd> held;
  // The ad object is handed over only when loaded, so its events can be watched only after that,
  // unlike the ads that are created first.
  AppOpenAd::Load("unit/open", ScreenOrientation::Landscape, {},
                  [this, &held](std::shared_ptr<AppOpenAd> ad, const LoadAdError* error) {
                    log.Add(ad && !error ? "open loaded" : "open failed");
                    held = std::move(ad);
                  });
  AdNetworkSdk::SetLoadFailure("unit/none", true);
  AppOpenAd::Load(
      "unit/none", ScreenOrientation::Landscape, {},
      [this](std::shared_ptr<AppOpenAd> ad, const LoadAdError* error) {
        // A failure must bring a null ad together with an error; either one without the other is
        // logged as wrong.
        log.Add(!ad && error && error->code == AdErrorCode::NoFill ? "none failed" : "none wrong");
      });
  WaitFor("open loaded");
  WaitFor("none failed");
  ASSERT_TRUE(held);
  Watch(*held, "open");
  held->Show();
  HouseAdOverlay* overlay = HouseAdOverlay::Current();
  ASSERT_NE(overlay, nullptr);
  Frames(60);  // past its 1 s close delay
  Tap(CentreOf(*overlay->closeButton()));
  WaitFor("open closed");
  EXPECT_TRUE(log.AllOffThread(mainThread));
  // Drops the ad and empties the dispatcher while the local variable captured by the load callback
  // is still in scope.
  held.reset();
  dispatcher.Drain();
}

class PauseRecorder : public Component {
 public:
  // Has to be set before the application is first paused, as the callback uses it without a check.
  AdCallbackLog* log = nullptr;
  void OnApplicationPause(bool paused) override { log->Add(paused ? "app paused" : "app resumed"); }
};

TEST_F(DisplayAdsTest, AppStateNotifierReportsBackgroundAndForegroundAndAdsCanPauseTheApplication) {
  AdNetworkSdk::Initialize(nullptr);
  AppStateNotifier::AppStateChanged().Add(
      this, [this](AppState s) { log.Add(s == AppState::Background ? "background" : "foreground"); });
  Frames(1);
  // Paused and resumed with no frame between, yet both changes must be reported, and in this
  // order.
  engine.SetApplicationPause(true);
  engine.SetApplicationPause(false);
  WaitFor("foreground");
  EXPECT_EQ(log.Names(), (std::vector<std::string>{"background", "foreground"}));
  EXPECT_TRUE(log.AllOffThread(mainThread));

  // Starts the counts afresh, so the single background and foreground entries at the end belong to
  // the ad alone.
  log.Clear();
  AdNetworkBehaviour behaviour = AdNetworkSdk::Behaviour();
  behaviour.pauseApplicationWhileShowing = true;
  // With no delay the close button works at once, so two frames are enough before the tap.
  behaviour.interstitialCloseDelaySeconds = 0.0f;
  AdNetworkSdk::Configure(behaviour);
  GameObject::Create("recorder")->AddComponentWith<PauseRecorder>([this](PauseRecorder& r) { r.log = &log; });
  interstitial = LoadedInterstitial();
  interstitial->Show();
  Frames(2);
  Tap(CentreOf(*HouseAdOverlay::Current()->closeButton()));
  WaitFor("interstitial closed");
  // The ad pauses the application through the engine, so components and the state notifier each
  // hear of it exactly once. The component's entries come from the engine, which is why the log is
  // not checked for worker threads here.
  EXPECT_EQ(log.Count("app paused"), 1);
  EXPECT_EQ(log.Count("app resumed"), 1);
  EXPECT_EQ(log.Count("background"), 1);
  EXPECT_EQ(log.Count("foreground"), 1);
}

TEST_F(DisplayAdsTest, MainThreadDispatcherRunsTheActionOnTheMainThreadNextFrame) {
  std::thread::id ranOn;
  std::uint64_t ranAt = 0;
  AdNetworkSdk::Initialize([&](const InitializationStatus&) {
    const std::uint64_t postedAt = Time::frameCount();
    // The frame number is copied because the callback holding it has returned by the time the
    // action runs. The other captures belong to the test body, which is still waiting.
    AdNetworkSdk::RunOnMainThread([&, postedAt] {
      ranOn = std::this_thread::get_id();
      ranAt = Time::frameCount();
      log.Add("main " + std::to_string(ranAt - postedAt));
    });
  });
  // The number is the check: "main 1" means one frame after posting. An action run in the same
  // frame would log "main 0", and the wait would time out.
  WaitFor("main 1");
  EXPECT_EQ(ranOn, mainThread);
}

}  // namespace
}  // namespace hl
