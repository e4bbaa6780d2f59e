#pragma once
// The fuel panel: a fuel count kept in the preferences ("totalFuel") that grows by one unit each time its
// countdown ends, up to 20, with refill buttons: a rewarded video that fills the tank, and gold that buys a
// full tank when it is empty. In the race scene the panel also carries a continue button.
#include <cstdint>

#include "progress/RewardTimer.h"

namespace hl {

class Button;
class GlobalManager;
class RewardedVideo;

class FuelTimer : public RewardTimer {
 public:
  static constexpr const char* kFuelKey = "totalFuel";
  static constexpr int kMaxFuel = 20;
  static constexpr float kFirstLookSeconds = 1.0f;

  inline static FuelTimer* Instance = nullptr;

  FuelTimer() : RewardTimer(60.0) { timerAmount = 10.0f; }

  Text* totalFuel_Text = nullptr;
  Text* goldtxt = nullptr;  // not consulted
  Button* useGold = nullptr;
  Button* useWatchVideo = nullptr;
  Button* continueBtn = nullptr;
  bool isGameplay = false;
  std::int32_t totalFuel = 0;
  std::int32_t gold = 0;  // not consulted
  // What the gold button costs for a full tank (authored), and whose gold pays it.
  std::int32_t refillGoldPrice = 5;
  GlobalManager* GM = nullptr;
  RewardedVideo* Ads = nullptr;  // the facade unless a test stands in

  void AddFuel_WatchVideo();
  void AddFuel_Gold();
  void GiveReward();
  void UpdateFuel();
  // The grant of the refill video: a full tank.
  void RefillFromVideo();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  void OnCountdownEnd() override;

 private:
  Routine FirstLook();
  void StoreFuel(std::int32_t fuel);
};

}  // namespace hl
