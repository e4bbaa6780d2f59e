#pragma once
// Stands in for the ad networks behind the reward buttons: a video is loaded or not, showing one is only
// recorded, and the test says when the reward is earned.
#include <vector>

#include "services/RewardedVideo.h"

namespace hl::testing {

class FakeRewardedVideo : public RewardedVideo {
 public:
  bool loaded = true;
  std::vector<int> shown;
  int rewardType = -1;
  OnAdSuccess success;

  bool IsRewardedLoaded() override { return loaded; }
  void ShowRewardedAd(int type) override { shown.push_back(type); }
  OnAdSuccess* SuccessNotification() override { return &success; }
  void SetRewardType(int index) override { rewardType = index; }

  // The player watched the video to its end.
  void Earn() { success.Invoke(); }
};

// A base listed before the engine's, so that the fake outlives every component that still asks it for
// its notification while the engine takes the scene down.
struct FakeRewardedVideoHolder {
  FakeRewardedVideo video;
};

}  // namespace hl::testing
