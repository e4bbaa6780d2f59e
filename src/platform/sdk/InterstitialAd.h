#pragma once
// A full-screen interstitial of the display network. The standard one is a house ad whose close button
// waits interstitialCloseDelaySeconds; the static one is a still picture that can be closed after
// staticCloseDelaySeconds (the game uses it once per session, on arrival at the menu).
#include <memory>
#include <string>

#include "platform/sdk/FullScreenAd.h"

namespace hl {

enum class InterstitialStyle { Standard, Static };

class InterstitialAd : public FullScreenAd {
 public:
  static std::shared_ptr<InterstitialAd> Create(std::string adUnitId,
                                                InterstitialStyle style = InterstitialStyle::Standard);
  InterstitialStyle style() const { return style_; }

 protected:
  HouseAdSpec MakeSpec(const AdNetworkBehaviour& behaviour) const override;

 private:
  InterstitialAd(std::string adUnitId, InterstitialStyle style)
      : FullScreenAd(std::move(adUnitId)), style_(style) {}
  InterstitialStyle style_;
};

}  // namespace hl
