#pragma once
// The advertising facade that survives scene loads. Every screen that shows a banner, an interstitial, an
// app-open ad or a rewarded video asks it; nothing else talks to the ad networks. The networks' reward
// callbacks become one main-thread notification, onAdSuccess.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace hl {

enum class BannerType { SmallBannerType = 0, LargeBannerType = 1 };

using OnAdSuccess = Event<>;

class AdsManager : public Component {
 public:
  inline static AdsManager* Instance = nullptr;

  OnAdSuccess onAdSuccess;
  int RewardTypeIndex = 0;  // only 1 notifies onAdSuccess

  void ShowBanner(BannerType type);
  void HideBanners();
  bool IsInterstitialLoaded();
  // 0 asks the display network first, 1 the video network.
  void ShowInterstitial(int type);
  bool IsRewardedLoaded();
  void ShowRewardedAd(int type);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace hl
