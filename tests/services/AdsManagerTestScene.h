#pragma once
// The advertising facade over both stand-in networks, in a scene with the SDK dispatcher, a profile
// holder, a temporary preferences file and a reachable network. Loads are quick (0.2 s), interstitials can
// be closed at once and videos last 1 s; everything is in real time, frames are 0.02 s.
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "content/AdOverlayBuilder.h"
#include "platform/device/Device.h"
#include "platform/sdk/AdSdkTestScene.h"
#include "platform/sdk/BannerView.h"
#include "platform/sdk/InterstitialAd.h"
#include "platform/sdk/RewardedAd.h"
#include "progress/GlobalManager.h"
#include "services/AdsManager.h"
#include "support/TempDataFolder.h"

namespace hl {

// Hears the video network as the facade does, to tell which network showed what.
class VideoShowRecorder : public VideoAdsListener {
 public:
  explicit VideoShowRecorder(AdCallbackLog& log) : log(log) {}
  void OnPlacementStart(const std::string& id) override { log.Add("shown " + id); }
  void OnPlacementFinish(const std::string& id, FinishState state) override {
    log.Add(std::string("finished ") + id + " " + FinishStateName(state));
  }

 private:
  AdCallbackLog& log;
};

class AdsManagerTest : public AdSdkTest {
 protected:
  static constexpr const char* kSmall = "unit/banner-small";
  static constexpr const char* kLarge = "unit/banner-large";
  static constexpr const char* kInterstitial = "unit/interstitial";
  static constexpr const char* kStatic = "unit/static";
  static constexpr const char* kRewarded = "unit/rewarded";
  static constexpr const char* kAppOpen = "unit/app-open";
  static constexpr const char* kVideo = "video";
  static constexpr const char* kRewardedVideo = "rewardedVideo";

  testing::TempDataFolder folder;
  GlobalManager global;
  VideoShowRecorder videoShows{log};
  AdsManager* ads = nullptr;

  AdsManagerTest() {
    Device::SetReachabilityForTests(NetworkReachability::ReachableViaLocalAreaNetwork);
    AdNetworkBehaviour display = AdNetworkSdk::Behaviour();
    display.interstitialCloseDelaySeconds = 0.0f;
    display.staticCloseDelaySeconds = 0.0f;
    display.appOpenCloseDelaySeconds = 0.0f;
    AdNetworkSdk::Configure(display);
    VideoAdsSdk::AddListener(&videoShows);
  }
  void TearDown() override {
    VideoAdsSdk::RemoveListener(&videoShows);
    AdSdkTest::TearDown();
    Device::SetReachabilityForTests(std::nullopt);
  }

  // The facade with every unit configured and its overlays, before it starts.
  AdsManager* MakeFacade(const std::function<void(AdsManager&)>& setup = {}) {
    GameObject* go = GameObject::Create("AdsManager");
    ads = go->AddComponentWith<AdsManager>([&](AdsManager& a) {
      a._globalManager = &global;
      a.gameId = "1234567";
      a.SmallBannerID = kSmall;
      a.LargeBannerID = kLarge;
      a.InterstitialID = kInterstitial;
      a.InterstitialStaticID = kStatic;
      a.PrimoRewardedID = kRewarded;
      a.AppOpenID = kAppOpen;
      if (setup) setup(a);
    });
    BuildAdOverlays(*ads);
    return ads;
  }
  // Starts the facade and runs until both networks have everything loaded that they asked for.
  void StartAndLoad() {
    if (!ads) MakeFacade();
    ASSERT_TRUE(FramesUntil([&] { return EverythingLoaded(); }, 400)) << "the networks never loaded";
  }
  bool EverythingLoaded() const {
    const bool videoSide =
        ads->isReelAdsDisabled || (ads->IsReelVideoLoaded() && ads->IsReelRewardedLoaded());
    return ads->IsBannerLoaded() && ads->IsLargeBannerLoaded() && ads->interstitial &&
           ads->interstitial->IsLoaded() && ads->rewardedAd1 && ads->rewardedAd1->IsLoaded() && videoSide;
  }
  bool LoadingOverlayUp() const { return ads->LoadingADBG->enabled(); }
  bool BlackOverlayUp() const { return ads->LoadingBlackADBG->enabled(); }
  static bool StripOnScreen(const std::shared_ptr<BannerView>& banner) {
    return banner && banner->Strip() != nullptr;
  }
  // Runs the frames of the 2 s wait before a full-screen ad, and one more for the ad to come up.
  void PastTheWait() { Frames(static_cast<int>(AdsManager::kFullScreenWaitSeconds / 0.02f) + 2); }
  HouseAdOverlay* Ad() const { return HouseAdOverlay::Current(); }
  // Ends the ad on screen as a player would and runs until the facade has heard of it.
  void CloseAd() {
    ASSERT_NE(Ad(), nullptr);
    Ad()->Close();
    Frames(3);
  }
  void SkipAd() {
    ASSERT_NE(Ad(), nullptr);
    Ad()->Skip();
    Frames(3);
  }
  // Closes an interstitial, skips a video.
  void DismissAd() {
    ASSERT_NE(Ad(), nullptr);
    if (Ad()->spec().videoSeconds > 0.0f)
      SkipAd();
    else
      CloseAd();
  }
  void WatchAd() {
    ASSERT_NE(Ad(), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Ad() == nullptr; }, 200)) << "the video never ended";
    Frames(3);
  }
};

}  // namespace hl
