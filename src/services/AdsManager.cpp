// The race scene's minimal advertising facade: no network is asked yet, so no ad is ever loaded.
#include "services/AdsManager.h"

#include "platform/core/Debug.h"

namespace hl {

void AdsManager::Awake() {
  if (!Instance) Instance = this;
}

void AdsManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void AdsManager::ShowBanner(BannerType) {}
void AdsManager::HideBanners() {}
bool AdsManager::IsInterstitialLoaded() { return false; }

void AdsManager::ShowInterstitial(int type) {
  Debug::Log("interstitial asked for (network ", type, "); none loaded");
}

bool AdsManager::IsRewardedLoaded() { return false; }
void AdsManager::ShowRewardedAd(int) {}

}  // namespace hl
