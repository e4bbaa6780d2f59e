#pragma once
// The advertising facade's ear on the video network. Its calls arrive on the network's threads, so it only
// sets the facade's shared flags, asks the network to load again, and hands the rest (the player being back
// from a video) to the main thread, where it reaches the facade only if the facade still exists.
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/sdk/VideoAdsSdk.h"

namespace hl {

class AdsManager;
struct AdsFlags;

class ReelAdsListener : public VideoAdsListener {
 public:
  ReelAdsListener(std::shared_ptr<AdsFlags> flags, Ref<AdsManager> ads, std::string videoPlacement,
                  std::string rewardedPlacement);

  void OnInitializationComplete() override;
  void OnInitializationFailed(VideoAdsError error, const std::string& message) override;
  void OnPlacementReady(const std::string& placementId) override;
  void OnPlacementLoadFailed(const std::string& placementId, VideoAdsError error,
                             const std::string& message) override;
  void OnPlacementStart(const std::string& placementId) override;
  void OnPlacementClick(const std::string& placementId) override;
  void OnPlacementFinish(const std::string& placementId, FinishState state) override;
  void OnPlacementError(const std::string& placementId, VideoAdsError error,
                        const std::string& message) override;

 private:
  void PlayerIsBack() const;

  const std::shared_ptr<AdsFlags> flags;
  const Ref<AdsManager> ads;
  const std::string videoPlacement;
  const std::string rewardedPlacement;
};

}  // namespace hl
