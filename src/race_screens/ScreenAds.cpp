/*
 * Passes each request on to AdsManager::Instance, looked up afresh on every call, so a manager
 * that is created or goes away later needs no notice here. With no manager, requests do nothing.
 */
#include "race_screens/ScreenAds.h"

namespace hl {

void ScreenAds::ShowBanner(BannerType type) {
  if (AdsManager* ads = AdsManager::Instance) ads->ShowBanner(type);
}

void ScreenAds::HideBanners() {
  if (AdsManager* ads = AdsManager::Instance) ads->HideBanners();
}

bool ScreenAds::IsInterstitialLoaded() {
  AdsManager* ads = AdsManager::Instance;
  return ads && ads->IsInterstitialLoaded();
}

void ScreenAds::ShowInterstitial(int type) {
  if (AdsManager* ads = AdsManager::Instance) ads->ShowInterstitial(type);
}

bool ScreenAds::IsRewardedLoaded() {
  AdsManager* ads = AdsManager::Instance;
  return ads && ads->IsRewardedLoaded();
}

void ScreenAds::ShowRewardedAd(int type) {
  if (AdsManager* ads = AdsManager::Instance) ads->ShowRewardedAd(type);
}

// The result points into the manager, which still owns it, so it must not outlive the manager.
OnAdSuccess* ScreenAds::SuccessNotification() {
  AdsManager* ads = AdsManager::Instance;
  return ads ? &ads->onAdSuccess : nullptr;
}

void ScreenAds::SetRewardType(int index) {
  if (AdsManager* ads = AdsManager::Instance) ads->RewardTypeIndex = index;
}

ScreenAds& ScreenAds::Facade() {
  // Built on the first call and shared by all callers, who must not delete it.
  static ScreenAds facade;
  return facade;
}

}  // namespace hl
