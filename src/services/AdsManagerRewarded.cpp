// The facade's rewarded videos: the display network's rewarded ad and the video network's rewarded
// placement, in either order with fallback. An earned reward only sets a flag; the per-frame check turns
// it into onAdSuccess once the player is back in the game.
#include <exception>

#include "platform/core/Debug.h"
#include "platform/sdk/RewardedAd.h"
#include "platform/sdk/VideoAdsSdk.h"
#include "services/AdsManager.h"

namespace hl {

// Asking is also what keeps a display-network rewarded ad on the way when none is held.
bool AdsManager::IsRewardedLoaded() {
  if (IsOnlyBanners || isAdsDisabled) return false;
  if (!isReelAdsDisabled && IsReelRewardedLoaded()) return true;
  if (isPrimoAdsDisabled) return false;
  if (rewardedAd1 && rewardedAd1->IsLoaded()) return true;
  // The new ad still has to load, so this call answers false and a later one can find it ready.
  // Nothing is requested while the video network has a rewarded video.
  RequestPrimoRewardedVideoAd_1();
  return false;
}

bool AdsManager::IsReelRewardedVideoReady() {
  return !IsOnlyBanners && !isReelAdsDisabled && !isAdsDisabled && IsReelRewardedLoaded();
}

bool AdsManager::ShowReelRewarded() {
  if (isAdsDisabled || isReelAdsDisabled || !AllPluginsInitialized || !CheckInternet() ||
      !IsReelRewardedLoaded())
    return false;
  try {
    VideoAdsSdk::Show(ID_RewardedReelPlacement);
    return true;
  } catch (const std::exception& e) {
    Debug::LogError("ads: the rewarded video could not be shown: ", e.what());
    return false;
  }
}

// A type of 1 tries the video network first, any other value the display network. As with
// interstitials, the chosen method looks for a loaded ad only when ShowAfterOverlay runs it.
void AdsManager::ShowRewardedAd(int type) {
  if (!BeginFullScreenRequest("a rewarded video", type)) return;
  StartCoroutine(ShowAfterOverlay(type == 1 ? &AdsManager::ShowRewardedAd_Reel_Primo
                                            : &AdsManager::ShowRewardedAd_Primo_Reel));
}

bool AdsManager::ShowRewardedAd_Primo_Reel() {
  if (IsOnlyBanners || isAdsDisabled) return false;
  if (!isPrimoAdsDisabled) {
    if (ShowHeldRewarded()) return true;
    // Reached when the display ad is missing, still loading or threw on Show. The request fills an
    // empty slot for a later call, while the video network is tried for this one.
    RequestPrimoRewardedVideoAd_1();
  }
  if (isReelAdsDisabled || !IsReelRewardedLoaded()) return false;
  VideoAdsSdk::Show(ID_RewardedReelPlacement);
  return true;
}

bool AdsManager::ShowRewardedAd_Reel_Primo() {
  if (IsOnlyBanners || isAdsDisabled) return false;
  if (!isReelAdsDisabled && IsReelRewardedLoaded()) {
    VideoAdsSdk::Show(ID_RewardedReelPlacement);
    return true;
  }
  if (isPrimoAdsDisabled) return false;
  if (ShowHeldRewarded()) return true;
  RequestPrimoRewardedVideoAd_1();
  return false;
}

bool AdsManager::ShowHeldRewarded() {
  if (!rewardedAd1 || !rewardedAd1->IsLoaded()) return false;
  try {
    rewardedAd1->Show();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void AdsManager::RequestPrimoRewardedVideoAd_1() {
  if (rewardedAd1) return;
  try {
    rewardedAd1 = RewardedAd::Create(PrimoRewardedID);
    std::weak_ptr<RewardedAd> weak = rewardedAd1;
    std::shared_ptr<AdsFlags> shared = flags;
    Ref<AdsManager> self(this);
    rewardedAd1->OnUserEarnedReward.Add(this, [weak, shared, self](const Reward&) {
      // The flag lives in the shared AdsFlags, which the handler owns a share of, so it can be set
      // without going through the manager. It is set before Post, so the claim does not wait for
      // the posted work.
      shared->RewardReadyToClaim.store(true);
      Post(self, [weak](AdsManager& ads) { ads.OnRewardEarned(weak.lock().get()); });
    });
    rewardedAd1->OnAdFullScreenContentClosed.Add(this, [weak, self] {
      Post(self, [weak](AdsManager& ads) { ads.OnRewardedClosed(weak.lock().get()); });
    });
    rewardedAd1->OnAdFullScreenContentFailed.Add(
        this, [self](const AdError&) { Post(self, [](AdsManager& ads) { ads.ReturnFromFullScreenAd(); }); });
    rewardedAd1->LoadAd(AdRequest{});
  } catch (const std::exception&) {
  }
}

// An earned reward empties the slot even if the ad is still on screen. Its closed and failed
// handlers stay attached, because the close must still bring the player back through
// OnRewardedClosed.
void AdsManager::OnRewardEarned(const RewardedAd* earned) {
  if (!rewardedAd1 || rewardedAd1.get() != earned) return;
  rewardedAd1->OnUserEarnedReward.Remove(this);
  rewardedAd1.reset();
}

// Watched or skipped, a closed rewarded ad is replaced at once.
void AdsManager::OnRewardedClosed(const RewardedAd* closed) {
  ReturnFromFullScreenAd();
  // For a skipped ad the slot still holds it, so it is detached and dropped here. After an earned
  // reward the slot is already empty and closed may be null; testing rewardedAd1 first keeps two
  // nulls from counting as a match. The request below then fills an empty slot, or does nothing if
  // a newer ad is already held.
  if (rewardedAd1 && rewardedAd1.get() == closed) {
    rewardedAd1->OnUserEarnedReward.Remove(this);
    rewardedAd1->OnAdFullScreenContentClosed.Remove(this);
    rewardedAd1->OnAdFullScreenContentFailed.Remove(this);
    rewardedAd1.reset();
  }
  RequestPrimoRewardedVideoAd_1();
}

}  // namespace hl
