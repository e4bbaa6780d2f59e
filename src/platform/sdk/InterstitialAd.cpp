/*
 * Turns an interstitial's style into an overlay spec: BaseSpec fills the shared part, the style
 * picks the close delay, and Static alone replaces the panel colour.
 */
#include "platform/sdk/InterstitialAd.h"

namespace hl {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string adUnitId, InterstitialStyle style) {
  // The constructor is private, which std::make_shared cannot call.
  return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(adUnitId), style));
}

HouseAdSpec InterstitialAd::MakeSpec(const AdNetworkBehaviour& behaviour) const {
  HouseAdSpec spec = BaseSpec(behaviour);
  if (style_ == InterstitialStyle::Static) {
    spec.closeDelaySeconds = behaviour.staticCloseDelaySeconds;
    spec.panelColor = Color(0.16f, 0.66f, 0.95f, 1.0f);
  } else {
    spec.closeDelaySeconds = behaviour.interstitialCloseDelaySeconds;
  }
  return spec;
}

}  // namespace hl
