#pragma once
// A banner of the display network: a strip of its size at its place on the screen, drawn by the game's
// interface on a canvas just below the full-screen ads. Like real banner views it is visible by default
// and appears as soon as it has loaded, unless Hide was called; Show and Hide only change whether the
// loaded strip is on screen, Destroy removes it for good.
//
// LoadAd answers after loadSeconds of real time with OnBannerAdLoaded or OnBannerAdLoadFailed on the
// worker thread. Every call may come from any thread; the strip itself is only touched on the main thread.
#include <memory>
#include <mutex>
#include <string>

#include "platform/core/Object.h"
#include "platform/sdk/AdTypes.h"
#include "platform/sdk/SdkEvent.h"

namespace hl {

class GameObject;

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  static constexpr int kSortingOrder = 31000;  // above the game, below full-screen ads

  static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  SdkEvent<> OnBannerAdLoaded;
  SdkEvent<const LoadAdError&> OnBannerAdLoadFailed;

  void LoadAd(const AdRequest& request = {});
  void Show();
  void Hide();
  void Destroy();

  const std::string& adUnitId() const { return unit; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  bool IsLoaded() const;
  // Loaded, not hidden and not destroyed: what the strip shows once the main thread has caught up.
  bool IsVisible() const;
  float GetHeightInPixels() const;
  float GetWidthInPixels() const;
  // The strip's object while it is on screen (main thread), for tests and the banner backdrop.
  GameObject* Strip() const;

 private:
  BannerView(std::string adUnitId, AdSize size, AdPosition position)
      : unit(std::move(adUnitId)), size_(size), position_(position) {}
  void Sync();  // brings the strip in line with the state, on the main thread
  void SyncOnMainThread();
  void BuildStrip();

  const std::string unit;
  const AdSize size_;
  const AdPosition position_;
  mutable std::mutex mutex;
  bool loading = false, loaded = false, hidden = false, destroyed = false;
  Ref<GameObject> strip;
};

}  // namespace hl
