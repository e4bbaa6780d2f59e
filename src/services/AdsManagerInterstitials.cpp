// The facade's interstitials: the regular one (display network first or video network first, each falling
// back on the other), the one-shot static one shown on arrival in a later session, and the first session's
// app-open ad.
#include <exception>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/sdk/AppOpenAd.h"
#include "platform/sdk/AppStateNotifier.h"
#include "platform/sdk/InterstitialAd.h"
#include "platform/sdk/VideoAdsSdk.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"

namespace hl {

// The switches are tested first, then the held display ad, and the video network last, since
// isReelADLoaded also makes a connection check.
bool AdsManager::IsInterstitialLoaded() {
  if (!AllPluginsInitialized || IsOnlyBanners || isAdsDisabled || isReelAdsDisabled || isPrimoAdsDisabled)
    return false;
  if (interstitial && interstitial->IsLoaded()) return true;
  return isReelADLoaded();
}

bool AdsManager::isReelADLoaded() {
  if (isAdsDisabled || isReelAdsDisabled || !AllPluginsInitialized || !CheckInternet()) return false;
  return IsReelVideoLoaded();
}

// A type of 1 puts the video network first, any other value the display network. Only the method
// is chosen here: its pointer goes to ShowAfterOverlay, so whether an ad is loaded is judged when
// that method runs, not at this call. A refused request starts no coroutine.
void AdsManager::ShowInterstitial(int type) {
  if (!BeginFullScreenRequest("an interstitial", type)) return;
  StartCoroutine(ShowAfterOverlay(type == 1 ? &AdsManager::Show_Reel_AInterstitial
                                            : &AdsManager::Show_AInterstitial_Reel));
}

bool AdsManager::Show_AInterstitial_Reel() {
  if (IsOnlyBanners || isAdsDisabled) return false;
  if (!isPrimoAdsDisabled) {
    if (ShowHeldInterstitial()) return true;
    // The ad requested here is for a later call. It has yet to load, so the video network gets
    // this turn.
    RequestInterstitial();
  }
  return ShowReelAd();
}

// The display network is touched only when the video network is switched off or has nothing
// loaded, so in this order no display ad is requested while a video is ready.
bool AdsManager::Show_Reel_AInterstitial() {
  if (IsOnlyBanners || isAdsDisabled) return false;
  if (!isReelAdsDisabled && IsReelVideoLoaded()) {
    Debug::Log("ads: the video network shows its video");
    VideoAdsSdk::Show(ID_VideoReelPlacement);
    return true;
  }
  if (isPrimoAdsDisabled) return false;
  if (ShowHeldInterstitial()) return true;
  RequestInterstitial();
  return false;
}

// A missing ad, one still loading and a Show that throws all give false, so the caller can go on
// to its fallback. The ad stays held after Show, because OnInterstitialClosed compares against it
// to decide whether to replace it.
bool AdsManager::ShowHeldInterstitial() {
  if (!interstitial || !interstitial->IsLoaded()) return false;
  try {
    Debug::Log("ads: the display network shows its interstitial");
    interstitial->Show();
    return true;
  } catch (const std::exception& e) {
    Debug::LogError("ads: the interstitial could not be shown: ", e.what());
    return false;
  }
}

bool AdsManager::ShowReelAd() {
  if (isAdsDisabled || isReelAdsDisabled || !AllPluginsInitialized || !CheckInternet() ||
      !IsReelVideoLoaded())
    return false;
  Debug::Log("ads: the video network shows its video");
  VideoAdsSdk::Show(ID_VideoReelPlacement);
  return true;
}

// Display network only: there is no fallback, and no new request when nothing is held.
bool AdsManager::showPrimoInterstitial() {
  if (IsOnlyBanners || isPrimoAdsDisabled || isAdsDisabled || !CheckInternet()) return false;
  return ShowHeldInterstitial();
}

void AdsManager::RequestInterstitial() {
  // A held ad blocks a new request whether it is loaded or still loading, so repeated calls from
  // the show methods cannot start a second load.
  if (interstitial) return;
  try {
    interstitial = InterstitialAd::Create(InterstitialID);
    // The handlers are stored in the ad itself, so they hold it weakly. A shared pointer would
    // make the ad keep itself alive.
    std::weak_ptr<InterstitialAd> weak = interstitial;
    const void* owner = this;
    Ref<AdsManager> self(this);
    interstitial->OnAdLoaded.Add(owner, [weak, owner] {
      if (std::shared_ptr<InterstitialAd> ad = weak.lock()) ad->OnAdLoaded.Remove(owner);
    });
    interstitial->OnAdFullScreenContentClosed.Add(owner, [weak, self] {
      // The weak pointer is locked when the posted work runs. If the ad is gone by then the result
      // is null, which matches no held ad, and only the return to the game is carried out.
      Post(self, [weak](AdsManager& ads) { ads.OnInterstitialClosed(weak.lock().get()); });
    });
    interstitial->OnAdFullScreenContentFailed.Add(
        owner, [self](const AdError&) { Post(self, [](AdsManager& ads) { ads.ReturnFromFullScreenAd(); }); });
    // The handlers are attached before the load starts, so that no callback can come too early to
    // be heard.
    interstitial->LoadAd(AdRequest{});
  } catch (const std::exception& e) {
    Debug::LogError("ads: the interstitial could not be requested: ", e.what());
  }
}

// Reloaded after every close.
void AdsManager::OnInterstitialClosed(const InterstitialAd* closed) {
  ReturnFromFullScreenAd();
  // The return to the game above applies to any close. This test then keeps a late close of an
  // older ad from throwing away a newer one.
  if (!interstitial || interstitial.get() != closed) return;
  try {
    interstitial->OnAdFullScreenContentClosed.Remove(this);
    interstitial->OnAdFullScreenContentFailed.Remove(this);
    // The slot has to be empty before RequestInterstitial, which returns at once while an ad is
    // held.
    interstitial.reset();
    RequestInterstitial();
  } catch (const std::exception& e) {
    Debug::LogError("ads: the closed interstitial could not be replaced: ", e.what());
  }
}

// --- the static interstitial: once per session, on arrival in the menu of a later session ---------------

bool AdsManager::IsInterstitialStaticReady() {
  return AllPluginsInitialized && !IsOnlyBanners && !isAdsDisabled && interstitial_Static &&
         interstitial_Static->IsLoaded();
}

void AdsManager::RequestInterstitial_Static() {
  if (interstitial_Static) return;
  try {
    interstitial_Static = InterstitialAd::Create(InterstitialStaticID, InterstitialStyle::Static);
    Ref<AdsManager> self(this);
    interstitial_Static->OnAdFullScreenContentClosed.Add(
        this, [self] { Post(self, [](AdsManager& ads) { ads.OnStaticInterstitialClosed(); }); });
    interstitial_Static->OnAdFullScreenContentFailed.Add(
        this, [self](const AdError&) { Post(self, [](AdsManager& ads) { ads.ReturnFromFullScreenAd(); }); });
    interstitial_Static->LoadAd(AdRequest{});
  } catch (const std::exception&) {
  }
}

void AdsManager::Show_InterstitialStatic() {
  Debug::Log("ShowInterstitial");
  int type = 0;
  if (!BeginFullScreenRequest("the static interstitial", type)) return;
  StartCoroutine(ShowAfterOverlay(&AdsManager::ShowHeldStaticInterstitial));
}

bool AdsManager::ShowHeldStaticInterstitial() {
  // Only a missing ad is turned down here. True means that Show was called, not that the ad has
  // appeared.
  if (!interstitial_Static) return false;
  try {
    interstitial_Static->Show();  // a failure to show comes back as a callback
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Not asked for again in this session.
void AdsManager::OnStaticInterstitialClosed() {
  ReturnFromFullScreenAd();
  if (!interstitial_Static) return;
  interstitial_Static->OnAdFullScreenContentClosed.Remove(this);
  interstitial_Static->OnAdFullScreenContentFailed.Remove(this);
  interstitial_Static.reset();
}

// --- the app-open ad: loaded only in the first session, shown at most once -------------------------------

bool AdsManager::IsAppOpenAdLoaded() const { return AppOpenAd != nullptr; }

void AdsManager::LoadAppOpenAd() {
  // A square screen counts as landscape; 1080 by 1920 gives portrait.
  const ScreenOrientation orientation = Device::ScreenWidth() >= Device::ScreenHeight()
                                            ? ScreenOrientation::Landscape
                                            : ScreenOrientation::Portrait;
  Ref<AdsManager> self(this);
  try {
    // The hl:: is needed because the member AppOpenAd hides the class of the same name in this
    // scope.
    hl::AppOpenAd::Load(AppOpenID, orientation, AdRequest{},
                        [self](std::shared_ptr<hl::AppOpenAd> ad, const LoadAdError* error) {
                          if (error) {
                            Debug::LogWarning("ads: the app-open ad did not load: ", error->message);
                            Post(self, [](AdsManager& ads) { ads.AppOpenAd.reset(); });
                            return;
                          }
                          Post(self, [ad](AdsManager& ads) { ads.OnAppOpenLoaded(ad); });
                        });
    // The flag keeps a repeated call from adding a second handler; StopWatchingAppState clears it
    // together with the handler.
    if (!watchingAppState) {
      watchingAppState = true;
      AppStateNotifier::AppStateChanged().Add(this, [self](AppState state) {
        if (state != AppState::Foreground) return;
        Post(self, [](AdsManager& ads) {
          // A return to the foreground before the ad has arrived shows nothing, and the watch
          // stays on for the next one.
          if (ads.AppOpenAd) ads.ShowAppOpenAd();
        });
      });
    }
  } catch (const std::exception&) {
  }
}

void AdsManager::OnAppOpenLoaded(std::shared_ptr<hl::AppOpenAd> ad) {
  AppOpenAd = std::move(ad);
  Ref<AdsManager> self(this);
  auto dismissed = [self] { Post(self, [](AdsManager& ads) { ads.ToggleLoadingAppOpenBlackBG(false); }); };
  AppOpenAd->OnAdFullScreenContentClosed.Add(this, dismissed);
  AppOpenAd->OnAdFullScreenContentFailed.Add(this, [dismissed](const AdError&) { dismissed(); });
}

void AdsManager::ShowAppOpenAd() {
  if (!AppOpenAd || isAdsDisabled) return;
  // An ad turned away here stays held and the watch goes on, so a later return to the foreground
  // can try again.
  if (fullScreenBusy) {
    Debug::LogWarning("ads: the app-open ad waits: another full-screen ad is under way");
    return;
  }
  // Claimed before the coroutine starts, so a second foreground event during its wait is refused
  // above.
  fullScreenBusy = true;
  StartCoroutine(AppOpenSequence());
}

Routine AdsManager::AppOpenSequence() {
  ToggleLoadingAppOpenBlackBG(true);
  co_await WaitReal(kAppOpenWaitSeconds);
  if (AppOpenLoadingTxt) AppOpenLoadingTxt->gameObject()->SetActive(false);
  if (!AppOpenAd) {  // its load failed meanwhile
    NothingToShow();
    co_return;
  }
  try {
    AppOpenAd->Show();
  } catch (const std::exception&) {
  }
  AppOpenAd.reset();  // the ad on screen keeps itself alive until it is dismissed
  // Dropping the ad and ending the watch together make this a single showing: no later foreground
  // event can start the sequence again.
  StopWatchingAppState();
}

void AdsManager::StopWatchingAppState() {
  if (!watchingAppState) return;
  watchingAppState = false;
  AppStateNotifier::AppStateChanged().Remove(this);
}

}  // namespace hl
