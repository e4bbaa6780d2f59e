#pragma once
// The advertising facade that survives scene loads. Every screen that shows a banner, an interstitial, an
// app-open ad or a rewarded video asks it; nothing else talks to the ad networks. It drives two networks: the
// display network ("Primo": banners, interstitials, a rewarded ad, the app-open ad) and the video network
// ("Reel": a skippable video used as an interstitial and a rewarded video).
//
// Threads: the networks answer on their own threads. Their callbacks only set the flags in AdsFlags (shared,
// so a late callback never reaches a facade that is gone) or hand work to the display SDK's main-thread
// dispatcher, which runs it at the start of a later frame if the facade still exists. Everything else runs
// on the main thread; the per-frame check turns an earned reward into the onAdSuccess notification.
//
// Full-screen ads: an overlay covers the moment before the ad, freezes the time scale and hides the banners;
// both come back when the player returns from the ad (it closed, failed to show, or the application came
// back from the background), and at once when the wait ends with no ad that can be shown, so the game never
// hangs behind an empty overlay. One full-screen request runs at a time; a second one meanwhile is ignored.
//
// The rewarded contract: ask IsRewardedLoaded(); set RewardTypeIndex to 1, add the grant handler to
// onAdSuccess, call ShowRewardedAd(0); the handler removes itself first when invoked. A screen that closes
// with its video unwatched takes its handlers back with RemoveRewardHandlers(owner) (handlers bound to a
// destroyed object are never called either), so a later reward never acts for a screen that is gone.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace hl {

class AppOpenAd;
class BannerView;
class Canvas;
class GlobalManager;
class InterstitialAd;
class ReelAdsListener;
class RewardedAd;
class Text;

enum class BannerType { SmallBannerType = 0, LargeBannerType = 1 };

using OnAdSuccess = Event<>;

// What the networks' threads may touch: flags only.
struct AdsFlags {
  std::atomic<bool> RewardReadyToClaim{false};
  std::atomic<bool> IsBannerLoaded{false};
  std::atomic<bool> IsLargeBannerLoaded{false};
  std::atomic<bool> IsReelVideoLoaded{false};
  std::atomic<bool> IsReelRewardedLoaded{false};
};

class AdsManager : public Component {
 public:
  // The preference that marks an installation past its first session.
  static constexpr const char* kSecondSessionPref = "SecondSessionAD";
  // The player's own switch: 1 turns every ad off (as the --no-ads option does).
  static constexpr const char* kNoAdsPref = "NoAds";
  static constexpr float kInitDelaySeconds = 1.0f;       // scaled
  static constexpr float kFullScreenWaitSeconds = 2.0f;  // real
  static constexpr float kAppOpenWaitSeconds = 1.0f;     // real
  static constexpr float kRewardDelaySeconds = 0.1f;     // scaled

  inline static AdsManager* Instance = nullptr;

  OnAdSuccess onAdSuccess;
  bool isTestAds = false;
  bool isAdsDisabled = false;
  bool isReelAdsDisabled = false;
  bool isPrimoAdsDisabled = false;
  bool IsOnlyBanners = false;
  // Every ad off for this run, whatever start-up clears: the --no-ads option or the no_ads setting.
  bool noAds = false;
  std::string gameId;
  std::string ID_RewardedReelPlacement = "rewardedVideo";
  std::string ID_VideoReelPlacement = "video";
  std::string appId;
  std::string AppOpenID;
  std::string InterstitialID;
  std::string InterstitialStaticID;
  std::string SmallBannerID;
  std::string LargeBannerID;
  std::string PrimoRewardedID;
  std::shared_ptr<RewardedAd> rewardedAd1;
  std::shared_ptr<hl::AppOpenAd> AppOpenAd;
  std::shared_ptr<BannerView> bannerView;
  std::shared_ptr<BannerView> bannerView_Large;
  std::shared_ptr<InterstitialAd> interstitial;
  std::shared_ptr<InterstitialAd> interstitial_Static;
  bool AllPluginsInitialized = false;
  GlobalManager* _globalManager = nullptr;
  bool IsBannerShowing = false;
  bool IsLargeBannerShowing = false;
  bool SmallBannerStatus = false;
  bool LargeBannerStatus = false;
  float LastTimeScale = 1.0f;
  Canvas* LoadingADBG = nullptr;
  Canvas* LoadingBlackADBG = nullptr;
  Text* AppOpenLoadingTxt = nullptr;
  int RewardTypeIndex = 0;  // only 1 notifies onAdSuccess
  bool isAdShowing = false;

  // The flags set from the networks' threads, read as the properties of the same names.
  bool RewardReadyToClaim() const { return flags->RewardReadyToClaim.load(); }
  void SetRewardReadyToClaim(bool value) { flags->RewardReadyToClaim.store(value); }
  bool IsBannerLoaded() const { return flags->IsBannerLoaded.load(); }
  void SetIsBannerLoaded(bool value) { flags->IsBannerLoaded.store(value); }
  bool IsLargeBannerLoaded() const { return flags->IsLargeBannerLoaded.load(); }
  void SetIsLargeBannerLoaded(bool value) { flags->IsLargeBannerLoaded.store(value); }
  bool IsReelVideoLoaded() const { return flags->IsReelVideoLoaded.load(); }
  void SetIsReelVideoLoaded(bool value) { flags->IsReelVideoLoaded.store(value); }
  bool IsReelRewardedLoaded() const { return flags->IsReelRewardedLoaded.load(); }
  void SetIsReelRewardedLoaded(bool value) { flags->IsReelRewardedLoaded.store(value); }

  // What the screens call.
  void ShowBanner(BannerType type);
  void HideBanners();
  bool IsInterstitialLoaded();
  // 0 asks the display network first, 1 the video network.
  void ShowInterstitial(int type);
  bool IsInterstitialStaticReady();
  void Show_InterstitialStatic();
  bool IsAppOpenAdLoaded() const;
  void ShowAppOpenAd();
  bool IsRewardedLoaded();
  void ShowRewardedAd(int type);
  // Takes away every onAdSuccess handler bound to `owner` (a screen closing with its video unwatched).
  void RemoveRewardHandlers(const void* owner);
  // Adds a grant handler that is never called once `owner` is destroyed; RemoveRewardHandlers(owner) takes
  // it away.
  void AddRewardHandler(Object* owner, std::function<void()> grant);

  // The facade's own steps, public for the screens' tests and the networks' callbacks.
  void ShowPrimoBanner();
  void HidePrimoBanner();
  void ShowLargePrimoBanner();
  void HideLargePrimoBanner();
  bool isReelADLoaded();
  bool ShowReelAd();
  bool ShowReelRewarded();
  bool showPrimoInterstitial();
  bool IsReelRewardedVideoReady();
  void RequestInterstitial();
  void RequestInterstitial_Static();
  void RequestPrimoRewardedVideoAd_1();
  void RequestBanner();
  void LoadAppOpenAd();
  void ToggleLoadingBG(bool on);
  void ToggleLoadingAppOpenBlackBG(bool on);
  static bool CheckInternet();
  // Whether a full-screen request is under way (its overlay up or its wait running).
  bool IsFullScreenBusy() const { return fullScreenBusy; }

  using MainThreadWork = std::function<void(AdsManager&)>;
  // Runs work on the main thread at a later frame, if the facade still exists then. Any thread.
  static void Post(Ref<AdsManager> self, MainThreadWork work);
  // The full-screen ad the facade showed is over (closed, or it could not show): the player is back.
  void ReturnFromFullScreenAd();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void ClearSwitches();
  void ApplyFirstSessionRule();
  void UseTestAdUnits();
  Routine InitializationSequence();
  void InitializePrimoPlugin();
  void OnPrimoInitialized();
  void InitializeReelAds();
  void RequestFullScreenAds();

  void SubscribeBannerLoaded(const std::shared_ptr<BannerView>& banner, bool large);
  void ShowBannerView(BannerView* banner, bool large);
  void CoverScreen(Canvas* overlay, bool& up);
  void UncoverScreen(Canvas* overlay, bool& up);
  void HideBannerView(BannerView* banner, bool large);

  // Starts a full-screen request unless one is under way or none could show; 0 or 1 orders it.
  bool BeginFullScreenRequest(const char* what, int& type);
  // The loading overlay, the wait, then `show`; an ad that did not come lets the game go on at once.
  Routine ShowAfterOverlay(bool (AdsManager::*show)());
  bool Show_AInterstitial_Reel();
  bool Show_Reel_AInterstitial();
  bool ShowHeldInterstitial();
  void OnInterstitialClosed(const InterstitialAd* closed);
  bool ShowHeldStaticInterstitial();
  void OnStaticInterstitialClosed();
  void OnAppOpenLoaded(std::shared_ptr<hl::AppOpenAd> ad);
  Routine AppOpenSequence();
  void StopWatchingAppState();

  bool ShowRewardedAd_Primo_Reel();
  bool ShowRewardedAd_Reel_Primo();
  bool ShowHeldRewarded();
  void OnRewardEarned(const RewardedAd* earned);
  void OnRewardedClosed(const RewardedAd* closed);
  void GetReward();
  Routine DelayInReward();
  void DeliverReward();

  // The wait ended and nothing could be shown: release what the request froze.
  void NothingToShow();
  void Unsubscribe();
  void DropHandlersOfGoneOwners();

  // The owners of the handlers added through AddRewardHandler, each under a key of its own, so that a
  // gone owner's handlers are dropped without touching a newer object that happens to share its address.
  struct RewardOwner {
    const void* owner;
    Ref<Object> alive;
    std::unique_ptr<char> key;
  };
  std::vector<RewardOwner> rewardOwners;

  const std::shared_ptr<AdsFlags> flags = std::make_shared<AdsFlags>();
  std::shared_ptr<ReelAdsListener> reelListener;
  bool loadingOverlayUp = false;
  bool blackOverlayUp = false;
  bool fullScreenBusy = false;
  bool watchingAppState = false;
  bool primaryInstance = false;
};

}  // namespace hl
