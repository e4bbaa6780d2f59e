#pragma once
// Our stand-in for the video ad network's SDK: initialise with a game id and a test mode, then load and
// show placements, and hear about everything through listeners, on a worker thread as real SDKs report.
//
// Placements are configured (VideoAdsBehaviour::placements): a placement is a house video with a progress
// bar and a "Skip" button; a rewarded placement is told apart only by its id and its countdown text, since
// the SDK reports the finish state and the game decides about rewards. A load takes loadSeconds of real
// time; a placement that is shown is used up until it is loaded again. Loading or showing before the
// initialisation completed, an unknown placement, or a placement that is not ready all report an error to
// the listeners and change nothing else.
//
// Thread-safe. Listeners must stay alive until removed; they are called outside the SDK's lock.
#include <string>
#include <vector>

#include "platform/sdk/HouseAdOverlay.h"

namespace hl {

enum class FinishState { Completed, Skipped, Failed };
const char* FinishStateName(FinishState state);

enum class VideoAdsError {
  NotInitialized,
  InvalidArgument,
  InvalidPlacement,
  NoFill,
  NotReady,
  AlreadyShowing
};
const char* VideoAdsErrorName(VideoAdsError error);

class VideoAdsListener {
 public:
  virtual ~VideoAdsListener() = default;
  virtual void OnInitializationComplete() {}
  virtual void OnInitializationFailed(VideoAdsError /*error*/, const std::string& /*message*/) {}
  virtual void OnPlacementReady(const std::string& /*placementId*/) {}
  virtual void OnPlacementLoadFailed(const std::string& /*placementId*/, VideoAdsError /*error*/,
                                     const std::string& /*message*/) {}
  virtual void OnPlacementStart(const std::string& /*placementId*/) {}
  virtual void OnPlacementClick(const std::string& /*placementId*/) {}
  virtual void OnPlacementFinish(const std::string& /*placementId*/, FinishState /*state*/) {}
  // A show that could not happen.
  virtual void OnPlacementError(const std::string& /*placementId*/, VideoAdsError /*error*/,
                                const std::string& /*message*/) {}
};

struct VideoPlacementConfig {
  std::string id;
  bool rewarded = false;
};

struct VideoAdsBehaviour {
  float initSeconds = 0.5f;
  float loadSeconds = 1.0f;
  float fillRate = 1.0f;
  float videoSeconds = 15.0f;      // real time
  float skipDelaySeconds = 0.0f;   // "Skip" is usable after this long
  float autoCloseSeconds = -1.0f;  // headless runs: skip by itself after this long; < 0 never
  std::string productTitle = HouseAdOverlay::kDefaultTitle;
  std::string productSprite = "car";
  std::vector<VideoPlacementConfig> placements{{"video", false}, {"rewardedVideo", true}};
};

class VideoAdsSdk {
 public:
  static void Configure(const VideoAdsBehaviour& behaviour);
  static VideoAdsBehaviour Behaviour();
  // Makes every load of this placement fail with NoFill (tests), or lifts that.
  static void SetLoadFailure(const std::string& placementId, bool fail);
  static void Reset();  // configuration, state and listeners (tests)

  // An empty game id fails the initialisation (InvalidArgument). `listener` may be null.
  static void Initialize(const std::string& gameId, bool testMode, VideoAdsListener* listener);
  static bool IsInitialized();
  static bool IsTestMode();
  static void AddListener(VideoAdsListener* listener);
  static void RemoveListener(VideoAdsListener* listener);

  static void Load(const std::string& placementId);
  static bool IsReady(const std::string& placementId);
  static bool IsRewardedPlacement(const std::string& placementId);
  // Main thread (a call from elsewhere is passed to the main thread).
  static void Show(const std::string& placementId);
  static bool IsShowing();

 private:
  static void ShowOnMainThread(const std::string& placementId);
};

}  // namespace hl
