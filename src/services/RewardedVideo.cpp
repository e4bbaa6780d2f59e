/*
 * Each forwarding call looks up the advertising facade afresh, so one created or gone since the
 * last call is noticed; without one, actions do nothing and questions answer false or null.
 */
#include "services/RewardedVideo.h"

namespace hl {

bool RewardedVideo::IsRewardedLoaded() {
  AdsManager* ads = AdsManager::Instance;
  return ads && ads->IsRewardedLoaded();
}

void RewardedVideo::ShowRewardedAd(int type) {
  if (AdsManager* ads = AdsManager::Instance) ads->ShowRewardedAd(type);
}

OnAdSuccess* RewardedVideo::SuccessNotification() {
  AdsManager* ads = AdsManager::Instance;
  return ads ? &ads->onAdSuccess : nullptr;
}

void RewardedVideo::SetRewardType(int index) {
  if (AdsManager* ads = AdsManager::Instance) ads->RewardTypeIndex = index;
}

RewardedVideo& RewardedVideo::Facade() {
  static RewardedVideo facade;
  return facade;
}

}  // namespace hl
