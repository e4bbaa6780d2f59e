// The facade's life: start-up with the first-session rule and the networks' initialisation, the reward
// delivery, the main-thread hand-over of the networks' callbacks, shutdown and quit.
#include "services/AdsManager.h"

#include <exception>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/sdk/AdNetworkSdk.h"
#include "platform/sdk/AppOpenAd.h"
#include "platform/sdk/AppStateNotifier.h"
#include "platform/sdk/BannerView.h"
#include "platform/sdk/InterstitialAd.h"
#include "platform/sdk/RewardedAd.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "progress/GlobalManager.h"
#include "services/AnalyicsManager.h"
#include "services/ReelAdsListener.h"

namespace hl {

// The first instance becomes the shared one; a later one destroys its own object. primaryInstance
// stays false on the duplicate, so its Start, quit and destroy handlers return before they touch
// preferences or subscriptions.
void AdsManager::Awake() {
  if (Instance && Instance != this) {
    Destroy(gameObject());
    return;
  }
  Instance = this;
  primaryInstance = true;
  DontDestroyOnLoad(gameObject());
}

void AdsManager::Start() {
  if (!primaryInstance) return;
  // The switches are cleared and the test units chosen before the sequence starts, because its
  // requests read both.
  ClearSwitches();
  ApplyFirstSessionRule();
  if (isTestAds) UseTestAdUnits();
  StartCoroutine(InitializationSequence());
}

// Values given to the three disable switches before Start do not survive it; noAds and the stored
// preference do.
void AdsManager::ClearSwitches() {
  isAdsDisabled = false;
  isReelAdsDisabled = false;
  isPrimoAdsDisabled = false;
  SetIsReelVideoLoaded(false);
  SetIsReelRewardedLoaded(false);
  if (LoadingADBG) LoadingADBG->SetEnabled(false);
  if (LoadingBlackADBG) LoadingBlackADBG->SetEnabled(false);
  loadingOverlayUp = blackOverlayUp = false;
  AllPluginsInitialized = false;
  // A player who chose no ads keeps that choice through the clearing above.
  if (noAds || Prefs::GetInt(kNoAdsPref, 0) == 1) {
    isAdsDisabled = true;
    Debug::Log("ads: every ad is switched off for this run");
  }
}

void AdsManager::ApplyFirstSessionRule() {
  // The key's presence decides, not its value. The first launch finds none, writes 1 and counts as
  // the first session; the next launch finds it and does not.
  const bool secondSession = Prefs::HasKey(kSecondSessionPref);
  if (!secondSession) Prefs::SetInt(kSecondSessionPref, 1);
  if (_globalManager) _globalManager->IsFirstSession = !secondSession;
}

// The display network's published test units; the static interstitial keeps its configured unit.
void AdsManager::UseTestAdUnits() {
  appId = AdNetworkSdk::kTestAppId;
  AppOpenID = AdNetworkSdk::kTestAppOpenId;
  InterstitialID = AdNetworkSdk::kTestInterstitialId;
  SmallBannerID = AdNetworkSdk::kTestBannerId;
  LargeBannerID = AdNetworkSdk::kTestBannerId;
  PrimoRewardedID = AdNetworkSdk::kTestRewardedId;
}

bool AdsManager::CheckInternet() {
  return Device::InternetReachability() != NetworkReachability::NotReachable;
}

// Without a network at this moment nothing is initialised in this session, and nothing retries.
Routine AdsManager::InitializationSequence() {
  co_await Wait(kInitDelaySeconds);
  if (!CheckInternet() || AllPluginsInitialized || isAdsDisabled) {
    if (!CheckInternet()) Debug::LogWarning("ads: no network at start-up; no ad network is started");
    co_return;
  }
  // Raised before either network has answered, so it means that start-up was begun, not that it
  // succeeded.
  AllPluginsInitialized = true;
  if (!isPrimoAdsDisabled) InitializePrimoPlugin();
  if (isReelAdsDisabled) co_return;
  // A second wait, so the video network starts at least two scaled seconds after Start.
  co_await Wait(kInitDelaySeconds);
  InitializeReelAds();
}

void AdsManager::InitializePrimoPlugin() {
  try {
    // The callback captures a Ref and only posts, so the ad requests are made on the main thread
    // and not at all if the facade is gone by then.
    AdNetworkSdk::Initialize([self = Ref<AdsManager>(this)](const InitializationStatus&) {
      Post(self, [](AdsManager& ads) { ads.OnPrimoInitialized(); });
    });
  } catch (const std::exception& e) {
    Debug::LogError("ads: the display network could not be initialised: ", e.what());
  }
}

void AdsManager::OnPrimoInitialized() {
  RequestBanner();
  if (IsOnlyBanners) return;
  RequestFullScreenAds();
}

void AdsManager::RequestFullScreenAds() {
  RequestInterstitial_Static();
  RequestInterstitial();
  // The app-open ad is loaded from here only in the first session.
  if (_globalManager && _globalManager->IsFirstSession) LoadAppOpenAd();
  RequestPrimoRewardedVideoAd_1();
}

void AdsManager::InitializeReelAds() {
  if (!reelListener)
    reelListener = std::make_shared<ReelAdsListener>(flags, Ref<AdsManager>(this), ID_VideoReelPlacement,
                                                     ID_RewardedReelPlacement);
  try {
    // The SDK receives a raw pointer, so the reelListener member has to keep the listener alive
    // until Unsubscribe removes it.
    VideoAdsSdk::Initialize(gameId, isTestAds, reelListener.get());
  } catch (const std::exception&) {
  }
}

// The per-frame check: a reward earned on a network's thread becomes the notification here.
void AdsManager::Update() {
  if (!flags->RewardReadyToClaim.load(std::memory_order_relaxed)) return;
  // Lowered before the delivery starts, otherwise each following frame would start another one.
  // Two rewards flagged before the same check count as one.
  SetRewardReadyToClaim(false);
  GetReward();
}

void AdsManager::GetReward() { StartCoroutine(DelayInReward()); }

// Scaled time: while an overlay holds the time scale at 0 the reward waits for the player to be back.
Routine AdsManager::DelayInReward() {
  co_await Wait(kRewardDelaySeconds);
  DeliverReward();
}

void AdsManager::DeliverReward() {
  // Read after the delay, so the kind set at delivery time decides, not the one set when the video
  // was shown.
  if (RewardTypeIndex != 1) {
    Debug::Log("ads: a reward of kind ", RewardTypeIndex, " was earned; nobody is notified");
    return;
  }
  onAdSuccess.Invoke();
  // A handler may have destroyed an owner, so the list is swept after the notification.
  DropHandlersOfGoneOwners();
}

// Handlers can be bound in two ways. Those added to the event directly under the owner go at once;
// those from AddRewardHandler sit under private keys, so their entries are marked as gone and the
// sweep removes them.
void AdsManager::RemoveRewardHandlers(const void* owner) {
  onAdSuccess.RemoveAll(owner);
  for (RewardOwner& entry : rewardOwners)
    if (entry.owner == owner) entry.alive.Reset();
  DropHandlersOfGoneOwners();
}

void AdsManager::AddRewardHandler(Object* owner, std::function<void()> grant) {
  DropHandlersOfGoneOwners();
  // The key is a heap allocation, so its address stays the same when the entry is moved into the
  // vector and still identifies the handler there.
  RewardOwner entry{owner, Ref<Object>(owner), std::make_unique<char>()};
  onAdSuccess.Add(entry.key.get(), [alive = entry.alive, grant = std::move(grant)] {
    if (alive) grant();
  });
  rewardOwners.push_back(std::move(entry));
}

void AdsManager::DropHandlersOfGoneOwners() {
  std::erase_if(rewardOwners, [this](const RewardOwner& entry) {
    if (entry.alive) return false;
    // The event handler goes while the key still exists; once the entry is erased, that address
    // could be reused by a newer key.
    onAdSuccess.RemoveAll(entry.key.get());
    return true;
  });
}

void AdsManager::Post(Ref<AdsManager> self, MainThreadWork work) {
  // The facade may be destroyed between posting and running, so its existence is tested inside the
  // posted work.
  AdNetworkSdk::RunOnMainThread([self, work = std::move(work)] {
    if (AdsManager* ads = self.Get()) work(*ads);
  });
}

void AdsManager::OnApplicationPause(bool paused) {
  if (paused) return;
  if (blackOverlayUp) ToggleLoadingAppOpenBlackBG(false);
  // During the wait before an ad isAdShowing is normally still false, so a return from the
  // background then leaves the overlay up for the request to finish.
  if (isAdShowing && loadingOverlayUp) ToggleLoadingBG(false);
}

void AdsManager::OnApplicationQuit() {
  if (!primaryInstance) return;
  if (Prefs::GetInt(kSecondSessionPref, 0) == 0) Prefs::SetInt(kSecondSessionPref, 1);
  if (AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam("DirectQuit");
}

void AdsManager::OnDestroy() {
  if (!primaryInstance) return;
  if (AllPluginsInitialized && !IsOnlyBanners && !isPrimoAdsDisabled) {
    if (rewardedAd1) rewardedAd1->OnUserEarnedReward.Remove(this);
    if (interstitial) {
      // Removed ahead of Destroy, so a close event raised by the teardown would not reach this
      // object.
      interstitial->OnAdFullScreenContentClosed.Remove(this);
      interstitial->Destroy();
    }
  }
  Unsubscribe();
  if (Instance == this) Instance = nullptr;
}

// Nothing of the networks may call into this facade once it is gone.
void AdsManager::Unsubscribe() {
  // Pointers are null for ads that were not created, hence the test in the loop.
  for (FullScreenAd* ad : std::initializer_list<FullScreenAd*>{
           rewardedAd1.get(), AppOpenAd.get(), interstitial.get(), interstitial_Static.get()}) {
    if (!ad) continue;
    ad->OnAdLoaded.Remove(this);
    ad->OnAdFullScreenContentClosed.Remove(this);
    ad->OnAdFullScreenContentFailed.Remove(this);
  }
  if (rewardedAd1) rewardedAd1->OnUserEarnedReward.Remove(this);
  for (BannerView* banner : {bannerView.get(), bannerView_Large.get()})
    if (banner) banner->OnBannerAdLoaded.Remove(this);
  StopWatchingAppState();
  // Members are destroyed after OnDestroy, so the listener is still alive while the SDK lets go of
  // its pointer.
  if (reelListener) VideoAdsSdk::RemoveListener(reelListener.get());
}

}  // namespace hl
