#pragma once
// A rewarded ad of the display network: a house video of rewardedSeconds with a progress bar. Watched to
// the end it raises OnUserEarnedReward (exactly once, with the network's reward type and amount) and then
// OnAdFullScreenContentClosed; skipped, it raises only the close.
#include <memory>
#include <string>

#include "platform/sdk/FullScreenAd.h"

namespace hl {

class RewardedAd : public FullScreenAd {
 public:
  static std::shared_ptr<RewardedAd> Create(std::string adUnitId);

  SdkEvent<const Reward&> OnUserEarnedReward;

 protected:
  HouseAdSpec MakeSpec(const AdNetworkBehaviour& behaviour) const override;
  void Deliver(HouseAdEnd end) override;

 private:
  explicit RewardedAd(std::string adUnitId) : FullScreenAd(std::move(adUnitId)) {}
};

}  // namespace hl
