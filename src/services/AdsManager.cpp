// The race scene's minimal advertising facade: no network is asked yet, so no interstitial is ever loaded.
// The advertising work completes it.
#include "services/AdsManager.h"

#include "platform/core/Debug.h"

namespace hl {

void AdsManager::Awake() {
  if (!Instance) Instance = this;
}

void AdsManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

bool AdsManager::IsInterstitialLoaded() { return false; }

void AdsManager::ShowInterstitial(int type) {
  Debug::Log("interstitial asked for (network ", type, "); none loaded");
}

}  // namespace hl
