#pragma once
// What the race screens ask of the advertising facade, and nothing more: banners, the interstitial, and the
// rewarded video with its success notification and reward kind. The screens go through this view rather
// than AdsManager::Instance so that a test can stand in for the ad networks (a video that is loaded, a
// reward that arrives or never does). The default view forwards every call to the facade and reads "no ad"
// while there is no facade.
#include "services/AdsManager.h"

namespace hl {

class ScreenAds {
 public:
  virtual ~ScreenAds() = default;

  virtual void ShowBanner(BannerType type);
  virtual void HideBanners();
  virtual bool IsInterstitialLoaded();
  virtual void ShowInterstitial(int type);
  virtual bool IsRewardedLoaded();
  virtual void ShowRewardedAd(int type);
  // The facade's onAdSuccess, or null without a facade.
  virtual OnAdSuccess* SuccessNotification();
  virtual void SetRewardType(int index);

  // The view every screen uses unless it was given another.
  static ScreenAds& Facade();
};

}  // namespace hl
