/*
 * Turns the video SDK's callbacks into flags shared with the advertising code and a notice to the
 * facade. Initialization loads both placements, a ready callback marks one as loaded, and a
 * finished showing clears that mark and loads the placement again. Finishing and failing to show
 * both end by telling the facade that the player has returned.
 */
#include "services/ReelAdsListener.h"

#include "platform/core/Debug.h"
#include "services/AdsManager.h"

namespace hl {

// The flags are used without a null check, so the pointer must be set; sharing ownership keeps
// them alive as long as this listener.
ReelAdsListener::ReelAdsListener(std::shared_ptr<AdsFlags> flags, Ref<AdsManager> ads,
                                 std::string videoPlacement, std::string rewardedPlacement)
    : flags(std::move(flags)),
      ads(ads),
      videoPlacement(std::move(videoPlacement)),
      rewardedPlacement(std::move(rewardedPlacement)) {}

void ReelAdsListener::OnInitializationComplete() {
  VideoAdsSdk::Load(videoPlacement);
  VideoAdsSdk::Load(rewardedPlacement);
}

void ReelAdsListener::OnInitializationFailed(VideoAdsError error, const std::string& message) {
  Debug::LogWarning("Reel Ads Initialization Failed: ", VideoAdsErrorName(error), " - ", message);
}

void ReelAdsListener::OnPlacementReady(const std::string& placementId) {
  if (placementId == videoPlacement) flags->IsReelVideoLoaded.store(true);
  if (placementId == rewardedPlacement) flags->IsReelRewardedLoaded.store(true);
}

// No retry: the loaded flags stay as they are.
void ReelAdsListener::OnPlacementLoadFailed(const std::string& placementId, VideoAdsError error,
                                            const std::string& message) {
  Debug::LogWarning("Error loading Ad Unit: ", placementId, " - ", VideoAdsErrorName(error), " - ", message);
}

void ReelAdsListener::OnPlacementStart(const std::string&) {}
void ReelAdsListener::OnPlacementClick(const std::string&) {}

// Only a video watched to the end earns the reward; either placement is loaded again at once.
void ReelAdsListener::OnPlacementFinish(const std::string& placementId, FinishState state) {
  if (placementId == rewardedPlacement) {
    // A rewarded video that ends in any other state leaves the claim flag untouched but is still
    // reloaded.
    if (state == FinishState::Completed) flags->RewardReadyToClaim.store(true);
    // Cleared before the new load is requested: the other way round, a quick ready callback could
    // set the flag and then have it wiped.
    flags->IsReelRewardedLoaded.store(false);
    VideoAdsSdk::Load(placementId);
  } else if (placementId == videoPlacement) {
    flags->IsReelVideoLoaded.store(false);
    VideoAdsSdk::Load(placementId);
  }
  PlayerIsBack();
}

void ReelAdsListener::OnPlacementError(const std::string& placementId, VideoAdsError error,
                                       const std::string& message) {
  // The return is reported here too, since a failed showing may never reach the finish callback.
  Debug::LogWarning("Error showing Ad Unit ", placementId, ": ", VideoAdsErrorName(error), " - ", message);
  PlayerIsBack();
}

void ReelAdsListener::PlayerIsBack() const {
  AdsManager::Post(ads, [](AdsManager& facade) { facade.ReturnFromFullScreenAd(); });
}

}  // namespace hl
