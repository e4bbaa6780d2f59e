#pragma once
// The display network's app-open ad: a full-screen house ad meant for the moment the game opens or comes
// back to the foreground, closable after appOpenCloseDelaySeconds. It is loaded through Load, whose
// completion gets the ad or the error on the worker thread; its OnAdFullScreenContentClosed is the
// "dismissed full-screen content" moment.
#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/FullScreenAd.h"

namespace hl {

class AppOpenAd : public FullScreenAd {
 public:
  using LoadCompletion = std::function<void(std::shared_ptr<AppOpenAd> ad, const LoadAdError* error)>;

  // Exactly one of the completion's arguments is set. The ad is kept alive until the completion ran.
  static void Load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                   LoadCompletion completion);
  ScreenOrientation orientation() const { return orientation_; }

 protected:
  HouseAdSpec MakeSpec(const AdNetworkBehaviour& behaviour) const override;

 private:
  AppOpenAd(std::string adUnitId, ScreenOrientation orientation)
      : FullScreenAd(std::move(adUnitId)), orientation_(orientation) {}
  ScreenOrientation orientation_;
};

}  // namespace hl
