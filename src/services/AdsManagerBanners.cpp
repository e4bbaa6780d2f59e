// The facade's banners (at most one on screen) and the two overlays that freeze the game before a
// full-screen ad.
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/sdk/BannerView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/BannerHolder.h"

namespace hl {

// One request loads both; a banner that fails to load is not asked again.
void AdsManager::RequestBanner() {
  try {
    bannerView = BannerView::Create(SmallBannerID, AdSize::Banner(), AdPosition::Top);
    bannerView_Large = BannerView::Create(LargeBannerID, AdSize::MediumRectangle(), AdPosition::BottomRight);
    SubscribeBannerLoaded(bannerView, false);
    SubscribeBannerLoaded(bannerView_Large, true);
    const AdRequest request;
    bannerView->LoadAd(request);
    bannerView_Large->LoadAd(request);
  } catch (const std::exception&) {
  }
}

// A banner shows by itself once loaded; the first load hides it at once, so that only ShowBanner puts it up.
void AdsManager::SubscribeBannerLoaded(const std::shared_ptr<BannerView>& banner, bool large) {
  std::weak_ptr<BannerView> weak = banner;
  std::shared_ptr<AdsFlags> shared = flags;
  banner->OnBannerAdLoaded.Add(this, [weak, shared, large] {
    std::atomic<bool>& loaded = large ? shared->IsLargeBannerLoaded : shared->IsBannerLoaded;
    if (!loaded.load())
      if (std::shared_ptr<BannerView> view = weak.lock()) view->Hide();
    loaded.store(true);
  });
}

void AdsManager::ShowBannerView(BannerView* banner, bool large) {
  if (isPrimoAdsDisabled || isAdsDisabled || !banner) return;
  if (!(large ? IsLargeBannerLoaded() : IsBannerLoaded())) return;
  try {
    banner->Show();
  } catch (const std::exception&) {
  }
  (large ? IsLargeBannerShowing : IsBannerShowing) = true;
  if (BannerHolder::Instance) BannerHolder::Instance->ShowBlackBg(banner, banner->position(), banner->size());
}

void AdsManager::HideBannerView(BannerView* banner, bool large) {
  if (isPrimoAdsDisabled || isAdsDisabled || !banner) return;
  if (!(large ? IsLargeBannerLoaded() : IsBannerLoaded())) return;
  try {
    banner->Hide();
  } catch (const std::exception&) {
  }
  (large ? IsLargeBannerShowing : IsBannerShowing) = false;
  if (BannerHolder::Instance) BannerHolder::Instance->showBG = false;
}

void AdsManager::ShowPrimoBanner() { ShowBannerView(bannerView.get(), false); }
void AdsManager::HidePrimoBanner() { HideBannerView(bannerView.get(), false); }
void AdsManager::ShowLargePrimoBanner() { ShowBannerView(bannerView_Large.get(), true); }
void AdsManager::HideLargePrimoBanner() { HideBannerView(bannerView_Large.get(), true); }

void AdsManager::ShowBanner(BannerType type) {
  if (type == BannerType::SmallBannerType) {
    if (IsLargeBannerShowing) HideLargePrimoBanner();
    ShowPrimoBanner();
  } else {
    if (IsBannerShowing) HidePrimoBanner();
    ShowLargePrimoBanner();
  }
}

void AdsManager::HideBanners() {
  if (IsLargeBannerShowing) HideLargePrimoBanner();
  if (IsBannerShowing) HidePrimoBanner();
}

// Turning an overlay on while one is up keeps the first record, so that the time scale restored is the
// game's own and never the 0 of an overlay.
void AdsManager::CoverScreen(Canvas* overlay, bool& up) {
  if (loadingOverlayUp || blackOverlayUp) return;
  SmallBannerStatus = IsBannerShowing;
  LargeBannerStatus = IsLargeBannerShowing;
  HideBanners();
  LastTimeScale = Time::timeScale();
  Time::SetTimeScale(0.0f);
  if (overlay) overlay->SetEnabled(true);
  up = true;
}

void AdsManager::UncoverScreen(Canvas* overlay, bool& up) {
  if (!up) return;
  up = false;
  fullScreenBusy = false;
  Time::SetTimeScale(LastTimeScale);
  if (overlay) overlay->SetEnabled(false);
  if (SmallBannerStatus) ShowPrimoBanner();
  if (LargeBannerStatus) ShowLargePrimoBanner();
}

void AdsManager::ToggleLoadingBG(bool on) {
  if (on) return CoverScreen(LoadingADBG, loadingOverlayUp);
  isAdShowing = false;
  UncoverScreen(LoadingADBG, loadingOverlayUp);
}

void AdsManager::ToggleLoadingAppOpenBlackBG(bool on) {
  if (!on) return UncoverScreen(LoadingBlackADBG, blackOverlayUp);
  if (loadingOverlayUp || blackOverlayUp) return;
  if (AppOpenLoadingTxt) AppOpenLoadingTxt->gameObject()->SetActive(true);
  CoverScreen(LoadingBlackADBG, blackOverlayUp);
}

bool AdsManager::BeginFullScreenRequest(const char* what, int& type) {
  if (IsOnlyBanners || isAdsDisabled) return false;  // nothing could show: no overlay either
  if (fullScreenBusy) {
    Debug::LogWarning("ads: ", what, " was asked for while another full-screen ad is under way");
    return false;
  }
  if (type != 0 && type != 1) {
    Debug::LogWarning("ads: ", what, " was asked for in order ", type, "; the display network goes first");
    type = 0;
  }
  fullScreenBusy = true;
  return true;
}

// Real time: the overlay holds the time scale at 0 meanwhile.
Routine AdsManager::ShowAfterOverlay(bool (AdsManager::*show)()) {
  ToggleLoadingBG(true);
  co_await WaitReal(kFullScreenWaitSeconds);
  isAdShowing = true;
  if (!(this->*show)()) NothingToShow();
}

void AdsManager::ReturnFromFullScreenAd() {
  if (blackOverlayUp) ToggleLoadingAppOpenBlackBG(false);
  if (loadingOverlayUp && isAdShowing) ToggleLoadingBG(false);
}

void AdsManager::NothingToShow() {
  Debug::Log("ads: no network had an ad to show; the game goes on");
  ReturnFromFullScreenAd();
  fullScreenBusy = false;
}

}  // namespace hl
