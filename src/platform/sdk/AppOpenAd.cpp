#include "platform/sdk/AppOpenAd.h"

namespace hl {

void AppOpenAd::Load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadCompletion completion) {
  std::shared_ptr<AppOpenAd> ad(new AppOpenAd(adUnitId, orientation));
  // The handlers hold the ad until the load answers, then let go of it (and of themselves).
  auto finish = [ad, completion = std::move(completion)](const LoadAdError* error) {
    ad->OnAdLoaded.Remove(ad.get());
    ad->OnAdFailedToLoad.Remove(ad.get());
    if (completion) completion(error ? nullptr : ad, error);
  };
  ad->OnAdLoaded.Add(ad.get(), [finish] { finish(nullptr); });
  ad->OnAdFailedToLoad.Add(ad.get(), [finish](const LoadAdError& error) { finish(&error); });
  ad->LoadAd(request);
}

HouseAdSpec AppOpenAd::MakeSpec(const AdNetworkBehaviour& behaviour) const {
  HouseAdSpec spec = BaseSpec(behaviour);
  spec.closeDelaySeconds = behaviour.appOpenCloseDelaySeconds;
  spec.panelColor = Color(0.18f, 0.8f, 0.55f, 1.0f);
  return spec;
}

}  // namespace hl
