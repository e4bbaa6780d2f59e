#pragma once
// The free-reward button: a rewarded video that pays rewardAmount (gold, or silver for the mod-part kind)
// and then keeps the button disabled for timerAmount minutes, the time left shown on it.
#include <cstdint>

#include "progress/RewardTimer.h"

namespace hl {

class Button;
class GlobalManager;
class RewardedVideo;

enum class WatchVideoReward { gold = 0, ModPart = 1 };

class FreeRewardTimer : public RewardTimer {
 public:
  static constexpr float kFirstLookSeconds = 1.0f;

  FreeRewardTimer() : RewardTimer(60.0) { timerAmount = 30.0f; }

  std::int32_t rewardAmount = 10;
  Button* FreeRewardButton = nullptr;
  WatchVideoReward rewardType = WatchVideoReward::gold;
  GlobalManager* GM = nullptr;   // pays the reward
  RewardedVideo* Ads = nullptr;  // the facade unless a test stands in

  void WatchAdForReward();
  void GiveReward();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  void OnCountdownEnd() override;

 private:
  Routine FirstLook();
  void SetButton(bool interactable);
};

}  // namespace hl
