#include "platform/sdk/RewardedAd.h"

namespace hl {

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string adUnitId) {
  return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(adUnitId)));
}

HouseAdSpec RewardedAd::MakeSpec(const AdNetworkBehaviour& behaviour) const {
  HouseAdSpec spec = BaseSpec(behaviour);
  spec.closeDelaySeconds = -1.0f;  // a video ends by being watched or skipped
  spec.videoSeconds = behaviour.rewardedSeconds > 0.0f ? behaviour.rewardedSeconds : 0.1f;
  spec.skipDelaySeconds = behaviour.rewardedSkipDelaySeconds;
  spec.rewarded = true;
  spec.panelColor = Color(0.62f, 0.3f, 0.95f, 1.0f);
  return spec;
}

void RewardedAd::Deliver(HouseAdEnd end) {
  // The reward comes first, so that the game knows of it when it hears the close.
  if (end == HouseAdEnd::WatchedToEnd) {
    const AdNetworkBehaviour behaviour = AdNetworkSdk::Behaviour();
    OnUserEarnedReward.Invoke(Reward{behaviour.rewardType, behaviour.rewardAmount});
  }
  OnAdFullScreenContentClosed.Invoke();
}

}  // namespace hl
