#pragma once
// What the display network's full-screen ads (interstitial, rewarded, app-open) have in common: an ad for
// one ad unit that loads, is shown once as a house ad overlay, and reports on the network's worker thread.
//
// Life of one ad: LoadAd starts a load (loadSeconds of real time) that ends in OnAdLoaded or
// OnAdFailedToLoad; Show puts the overlay up (main thread; a call from another thread is passed to the
// main thread) and raises OnAdFullScreenContentOpened; when the player is done with it,
// OnAdFullScreenContentClosed follows. A shown ad is used up: it must load again before it can show again.
// Showing an ad that is not loaded, or while another full-screen ad is up, raises
// OnAdFullScreenContentFailed and changes nothing. Destroy silences the ad for good.
//
// Ads are shared objects (Create returns a shared pointer): a load in flight or an ad on screen keeps its
// ad alive, so dropping the pointer early is safe.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/sdk/AdNetworkSdk.h"
#include "platform/sdk/AdTypes.h"
#include "platform/sdk/HouseAdOverlay.h"
#include "platform/sdk/SdkEvent.h"

namespace hl {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  SdkEvent<> OnAdLoaded;
  SdkEvent<const LoadAdError&> OnAdFailedToLoad;
  SdkEvent<> OnAdFullScreenContentOpened;
  SdkEvent<> OnAdFullScreenContentClosed;
  SdkEvent<const AdError&> OnAdFullScreenContentFailed;

  const std::string& adUnitId() const { return unit; }
  void LoadAd(const AdRequest& request = {});
  bool IsLoaded() const;
  bool IsShowing() const;
  void Show();
  void Destroy();
  bool IsDestroyed() const;

 protected:
  explicit FullScreenAd(std::string adUnitId) : unit(std::move(adUnitId)) {}
  // How this kind of ad looks, from the network's current behaviour.
  virtual HouseAdSpec MakeSpec(const AdNetworkBehaviour& behaviour) const = 0;
  // Raises the events for the way the overlay ended; on the worker thread. By default: closed.
  virtual void Deliver(HouseAdEnd end);
  HouseAdSpec BaseSpec(const AdNetworkBehaviour& behaviour) const;

 private:
  enum class Phase { Idle, Loading, Loaded, Showing, Destroyed };
  void ShowOnMainThread();
  void FailToShow(AdErrorCode code, std::string message);
  void Ended(HouseAdEnd end, bool pausedApplication);

  const std::string unit;
  mutable std::mutex mutex;
  Phase phase = Phase::Idle;
};

}  // namespace hl
