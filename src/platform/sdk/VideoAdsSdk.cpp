/*
 * Keeps the video ad state in one mutex-guarded object and reports results through worker
 * callbacks. Initialisation must complete before Load, and a load must succeed before Show, which
 * spends the ready placement and opens a HouseAdOverlay. Report copies the listener list under the
 * lock and calls the listeners after releasing it, so they may call back into the SDK. The overlay
 * is touched on the main thread only.
 */
#include "platform/sdk/VideoAdsSdk.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/sdk/AdNetworkSdk.h"
#include "platform/sdk/HouseAdOverlay.h"
#include "platform/sdk/SdkDispatcher.h"

namespace hl {
namespace {

// The flags are never both true: Load sets loading only when ready is false, and the end of the
// load clears loading before it sets ready. Both false means not loaded or used up.
struct Placement {
  bool loading = false;
  bool ready = false;
};

// The fields are read and written under the mutex. Listeners are borrowed pointers, and placements
// gains an entry only once a Load or Show has passed its first checks.
struct State {
  std::mutex mutex;
  VideoAdsBehaviour behaviour;
  std::set<std::string> failing;
  std::vector<VideoAdsListener*> listeners;
  std::map<std::string, Placement> placements;
  std::string gameId;
  bool testMode = false;
  bool initialized = false;
};

State& S() {
  static State state;
  return state;
}

// The caller must already hold the mutex, because the placement list is read here without locking.
bool Known(const State& s, const std::string& id) {
  return std::any_of(s.behaviour.placements.begin(), s.behaviour.placements.end(),
                     [&](const VideoPlacementConfig& p) { return p.id == id; });
}

// Calls every listener registered when the callback falls due, on the worker thread.
template <class Call>
void Report(float delaySeconds, Call call) {
  // The call is copied into the job, which outlives this function. The lock is taken inside the
  // job and not while queuing, so Report may be used by code that holds S().mutex.
  AdNetworkSdk::RunOnWorker(delaySeconds, [call] {
    std::vector<VideoAdsListener*> listeners;
    {
      std::lock_guard lock(S().mutex);
      listeners = S().listeners;
    }
    for (VideoAdsListener* l : listeners) call(*l);
  });
}

void ReportShowError(const std::string& id, VideoAdsError error, const std::string& message) {
  Debug::LogWarning("video ads: cannot show ", id, ": ", message);
  Report(0.0f, [id, error, message](VideoAdsListener& l) { l.OnPlacementError(id, error, message); });
}

void ReportLoadError(const std::string& id, VideoAdsError error, const std::string& message) {
  Report(0.0f, [id, error, message](VideoAdsListener& l) { l.OnPlacementLoadFailed(id, error, message); });
}

}  // namespace

const char* FinishStateName(FinishState state) {
  switch (state) {
    case FinishState::Completed:
      return "Completed";
    case FinishState::Skipped:
      return "Skipped";
    case FinishState::Failed:
      return "Failed";
  }
  return "Failed";
}

const char* VideoAdsErrorName(VideoAdsError error) {
  switch (error) {
    case VideoAdsError::NotInitialized:
      return "NotInitialized";
    case VideoAdsError::InvalidArgument:
      return "InvalidArgument";
    case VideoAdsError::InvalidPlacement:
      return "InvalidPlacement";
    case VideoAdsError::NoFill:
      return "NoFill";
    case VideoAdsError::NotReady:
      return "NotReady";
    case VideoAdsError::AlreadyShowing:
      return "AlreadyShowing";
  }
  return "NotReady";
}

void VideoAdsSdk::Configure(const VideoAdsBehaviour& behaviour) {
  std::lock_guard lock(S().mutex);
  // Loads already queued keep the delay and the outcome they took from the previous behaviour.
  S().behaviour = behaviour;
}

VideoAdsBehaviour VideoAdsSdk::Behaviour() {
  std::lock_guard lock(S().mutex);
  return S().behaviour;
}

void VideoAdsSdk::SetLoadFailure(const std::string& placementId, bool fail) {
  std::lock_guard lock(S().mutex);
  if (fail)
    S().failing.insert(placementId);
  else
    S().failing.erase(placementId);
}

void VideoAdsSdk::Reset() {
  std::lock_guard lock(S().mutex);
  // Cleared field by field, since the mutex is part of State and cannot be assigned.
  State& s = S();
  s.behaviour = VideoAdsBehaviour{};
  s.failing.clear();
  s.listeners.clear();
  s.placements.clear();
  s.gameId.clear();
  s.testMode = false;
  s.initialized = false;
}

void VideoAdsSdk::Initialize(const std::string& gameId, bool testMode, VideoAdsListener* listener) {
  float delay;
  {
    std::lock_guard lock(S().mutex);
    S().gameId = gameId;
    S().testMode = testMode;
    delay = S().behaviour.initSeconds;
  }
  // Registered before anything is queued, so this listener also hears the outcome. It must happen
  // outside the block above, as AddListener locks the same mutex.
  if (listener) AddListener(listener);
  if (gameId.empty()) {
    Report(delay, [](VideoAdsListener& l) {
      l.OnInitializationFailed(VideoAdsError::InvalidArgument, "No game id was given");
    });
    return;
  }
  // The flag is set in one job and the listeners are told in a second one, so a listener that
  // calls Load from OnInitializationComplete finds the SDK initialised.
  AdNetworkSdk::RunOnWorker(delay, [] {
    {
      std::lock_guard lock(S().mutex);
      S().initialized = true;
    }
    Report(0.0f, [](VideoAdsListener& l) { l.OnInitializationComplete(); });
  });
}

bool VideoAdsSdk::IsInitialized() {
  std::lock_guard lock(S().mutex);
  return S().initialized;
}

bool VideoAdsSdk::IsTestMode() {
  std::lock_guard lock(S().mutex);
  return S().testMode;
}

void VideoAdsSdk::AddListener(VideoAdsListener* listener) {
  std::lock_guard lock(S().mutex);
  auto& list = S().listeners;
  // A listener added twice is kept once; otherwise it would hear each report twice.
  if (listener && std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
}

void VideoAdsSdk::RemoveListener(VideoAdsListener* listener) {
  std::lock_guard lock(S().mutex);
  std::erase(S().listeners, listener);
}

void VideoAdsSdk::Load(const std::string& id) {
  float delay;
  bool fail, alreadyReady;
  {
    std::lock_guard lock(S().mutex);
    State& s = S();
    if (!s.initialized)
      return ReportLoadError(id, VideoAdsError::NotInitialized, "The SDK is not initialised");
    if (!Known(s, id)) return ReportLoadError(id, VideoAdsError::InvalidPlacement, "No placement " + id);
    Placement& p = s.placements[id];
    // A second Load during a load adds no report of its own: the pending one answers both.
    if (p.loading) return;
    alreadyReady = p.ready;
    p.loading = !alreadyReady;
    delay = s.behaviour.loadSeconds;
    // The outcome is drawn now, not when the load ends, so a later SetLoadFailure does not change
    // it. With fillRate 0.25 a draw of 0.2 fills and 0.25 fails; at 1 or more nothing is drawn.
    fail =
        s.failing.count(id) > 0 || (s.behaviour.fillRate < 1.0f && Random::value() >= s.behaviour.fillRate);
  }
  // A ready placement is announced again without the load delay and stays ready.
  if (alreadyReady) {
    Report(0.0f, [id](VideoAdsListener& l) { l.OnPlacementReady(id); });
    return;
  }
  AdNetworkSdk::RunOnWorker(delay, [id, fail] {
    {
      std::lock_guard lock(S().mutex);
      // If Reset emptied the map, this makes a fresh entry whose loading is false, which the next
      // check catches.
      Placement& p = S().placements[id];
      if (!p.loading) return;  // the SDK was reset meanwhile
      p.loading = false;
      p.ready = !fail;
    }
    if (fail)
      ReportLoadError(id, VideoAdsError::NoFill, "No fill for " + id);
    else
      Report(0.0f, [id](VideoAdsListener& l) { l.OnPlacementReady(id); });
  });
}

bool VideoAdsSdk::IsReady(const std::string& id) {
  std::lock_guard lock(S().mutex);
  // Looked up with find, because operator[] would add an entry for each id asked about.
  auto it = S().placements.find(id);
  return it != S().placements.end() && it->second.ready;
}

bool VideoAdsSdk::IsRewardedPlacement(const std::string& id) {
  std::lock_guard lock(S().mutex);
  for (const VideoPlacementConfig& p : S().behaviour.placements)
    if (p.id == id) return p.rewarded;
  return false;
}

bool VideoAdsSdk::IsShowing() {
  // Off the main thread the overlay is not looked at and the answer is false.
  HouseAdOverlay* overlay = SdkDispatcher::IsMainThread() ? HouseAdOverlay::Current() : nullptr;
  return overlay != nullptr;
}

void VideoAdsSdk::Show(const std::string& id) {
  if (SdkDispatcher::IsMainThread()) return ShowOnMainThread(id);
  // The id is captured by value because the caller's string may be gone when the job runs. The
  // checks, and any error report, also wait until then.
  AdNetworkSdk::RunOnMainThread([id] { ShowOnMainThread(id); });
}

void VideoAdsSdk::ShowOnMainThread(const std::string& id) {
  HouseAdSpec spec;
  {
    std::lock_guard lock(S().mutex);
    State& s = S();
    if (!s.initialized)
      return ReportShowError(id, VideoAdsError::NotInitialized, "The SDK is not initialised");
    if (!Known(s, id)) return ReportShowError(id, VideoAdsError::InvalidPlacement, "No placement " + id);
    // Checked before ready is cleared, so a show refused here leaves a loaded placement ready for
    // another try.
    if (HouseAdOverlay::Current())
      return ReportShowError(id, VideoAdsError::AlreadyShowing, "Another full-screen ad is on screen");
    Placement& p = s.placements[id];
    if (!p.ready) return ReportShowError(id, VideoAdsError::NotReady, "Placement " + id + " is not ready");
    p.ready = false;  // used up by this show
    spec.title = s.behaviour.productTitle;
    spec.sprite = s.behaviour.productSprite;
    spec.badge = s.testMode ? "Test Ad" : "Ad";
    spec.closeDelaySeconds = -1.0f;
    // A length of 0 would mean no video to the overlay, and the spec offers no close button
    // either, so 0 or less becomes 0.1 seconds.
    spec.videoSeconds = s.behaviour.videoSeconds > 0.0f ? s.behaviour.videoSeconds : 0.1f;
    spec.skipDelaySeconds = s.behaviour.skipDelaySeconds;
    spec.autoCloseSeconds = s.behaviour.autoCloseSeconds;
    spec.panelColor = Color(0.95f, 0.3f, 0.4f, 1.0f);
    for (const VideoPlacementConfig& c : s.behaviour.placements)
      if (c.id == id) spec.rewarded = c.rewarded;
  }
  // Opened after the lock is released, so overlay code never runs under the SDK's mutex.
  HouseAdOverlay::Open(spec, [id](HouseAdEnd end) {
    if (end == HouseAdEnd::Interrupted) return;  // the engine is shutting down
    // Anything short of a full watch counts as Skipped, including a video that autoCloseSeconds
    // cut off.
    const FinishState state = end == HouseAdEnd::WatchedToEnd ? FinishState::Completed : FinishState::Skipped;
    Report(0.0f, [id, state](VideoAdsListener& l) { l.OnPlacementFinish(id, state); });
  });
  // Queued as soon as Open returns, ahead of the finish report of an ad that ends in a later
  // frame.
  Report(0.0f, [id](VideoAdsListener& l) { l.OnPlacementStart(id); });
}

}  // namespace hl
