#pragma once
// Our stand-in for the display ad network's SDK (the one that serves banners, interstitials, rewarded ads
// and the app-open ad), with the shape such SDKs have: an asynchronous initialise with a completion
// callback, ad objects that load and then show, and callbacks that arrive on the SDK's own thread.
//
// What it does for real: every load takes `loadSeconds` of real time and then succeeds or fails (by the
// fill rate, or always for a unit marked as failing); a shown full-screen ad is a house ad drawn by our own
// interface (HouseAdOverlay) that the player closes, skips or watches; banners are strips on screen. Every
// callback is delivered on a worker thread through the engine's SdkDispatcher, so the game must only set
// flags in them and act on those in a frame; RunOnMainThread hands work back to the main thread.
//
// Configuration and state are process-wide and thread-safe; Reset() forgets them between tests.
#include <functional>
#include <optional>
#include <string>

#include "platform/sdk/AdTypes.h"
#include "platform/sdk/HouseAdOverlay.h"

namespace hl {

// How the house ads behave. Every duration is real time, so ads run while the game's time scale is 0.
struct AdNetworkBehaviour {
  float initSeconds = 0.5f;
  float loadSeconds = 1.0f;
  float fillRate = 1.0f;                       // chance that a load is served, 0..1
  float interstitialCloseDelaySeconds = 3.0f;  // the close button waits this long
  float staticCloseDelaySeconds = 1.0f;
  float appOpenCloseDelaySeconds = 1.0f;
  float rewardedSeconds = 15.0f;          // length of the rewarded video
  float rewardedSkipDelaySeconds = 0.0f;  // "Skip" is usable after this long
  std::string rewardType = "reward";      // what a watched rewarded ad reports earning
  double rewardAmount = 1.0;
  float autoCloseSeconds = -1.0f;  // headless runs: close a shown ad by itself; < 0 never
  // Real phones send the game to the background while a full-screen ad covers it; when set, showing an ad
  // pauses the application (OnApplicationPause(true)) and closing it resumes it.
  bool pauseApplicationWhileShowing = false;
  std::string productTitle = HouseAdOverlay::kDefaultTitle;
  std::string productSprite = "car";  // a sprite of the game's atlas, shown as the product
};

class AdNetworkSdk {
 public:
  // The network's published test ids: ads served for them carry a "Test Ad" badge.
  static constexpr const char* kTestAppId = "primo-test-app~0000000000";
  static constexpr const char* kTestBannerId = "primo-test/0000000001";
  static constexpr const char* kTestInterstitialId = "primo-test/0000000002";
  static constexpr const char* kTestRewardedId = "primo-test/0000000003";
  static constexpr const char* kTestAppOpenId = "primo-test/0000000004";
  static bool IsTestAdUnit(const std::string& adUnitId);

  static void Configure(const AdNetworkBehaviour& behaviour);
  static AdNetworkBehaviour Behaviour();
  // Makes every load of this ad unit fail with NoFill (tests), or lifts that.
  static void SetLoadFailure(const std::string& adUnitId, bool fail);
  static void Reset();

  // The completion gets the status on a worker thread after initSeconds. Calling it again answers again.
  static void Initialize(std::function<void(const InitializationStatus&)> completion);
  static bool IsInitialized();

  // The main-thread dispatcher: runs the action on the main thread at the start of the next frame.
  static void RunOnMainThread(std::function<void()> action);

  // For the ad objects: whether a load of this unit is served (draws from the game's random source), and
  // schedules work on the SDK's worker thread after a delay of real time. False when there is no
  // dispatcher to run it (logged).
  static std::optional<AdError> DecideLoad(const std::string& adUnitId);
  static bool RunOnWorker(float delaySeconds, std::function<void()> work);
};

}  // namespace hl
