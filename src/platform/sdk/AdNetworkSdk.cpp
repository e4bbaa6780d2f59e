/*
 * Keeps the ad network's process-wide settings behind one mutex and passes timed work to the
 * engine's SdkDispatcher. DecideLoad says whether a load is served, and RunOnWorker delays an
 * answer by real time; Initialize takes that same worker route before it marks the network
 * initialized. The mutex is not recursive, so it is released before a completion or another class
 * is called.
 */
#include "platform/sdk/AdNetworkSdk.h"

#include <mutex>
#include <set>

#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/sdk/AppStateNotifier.h"
#include "platform/sdk/SdkDispatcher.h"

namespace hl {
namespace {

struct State {
  std::mutex mutex;
  AdNetworkBehaviour behaviour;
  std::set<std::string> failing;
  bool initialized = false;
};

State& S() {
  static State state;
  return state;
}

}  // namespace

// Searching backwards from position 0 can match only at the start, so this is a prefix test:
// "primo-test/0000000001" passes, "my-primo-test" does not.
bool AdNetworkSdk::IsTestAdUnit(const std::string& adUnitId) { return adUnitId.rfind("primo-test", 0) == 0; }

void AdNetworkSdk::Configure(const AdNetworkBehaviour& behaviour) {
  std::lock_guard lock(S().mutex);
  S().behaviour = behaviour;
}

AdNetworkBehaviour AdNetworkSdk::Behaviour() {
  std::lock_guard lock(S().mutex);
  return S().behaviour;
}

void AdNetworkSdk::SetLoadFailure(const std::string& adUnitId, bool fail) {
  std::lock_guard lock(S().mutex);
  if (fail)
    S().failing.insert(adUnitId);
  else
    S().failing.erase(adUnitId);
}

void AdNetworkSdk::Reset() {
  {
    std::lock_guard lock(S().mutex);
    S().behaviour = AdNetworkBehaviour{};
    S().failing.clear();
    S().initialized = false;
  }
  AppStateNotifier::Reset();
}

void AdNetworkSdk::Initialize(std::function<void(const InitializationStatus&)> completion) {
  AppStateNotifier::Watch();
  // The delay is read now, so a later Configure does not move an initialization under way. With no
  // dispatcher the completion is never called and IsInitialized stays false.
  RunOnWorker(Behaviour().initSeconds, [completion = std::move(completion)] {
    {
      std::lock_guard lock(S().mutex);
      S().initialized = true;
    }
    if (completion) completion(InitializationStatus{});
  });
}

bool AdNetworkSdk::IsInitialized() {
  std::lock_guard lock(S().mutex);
  return S().initialized;
}

void AdNetworkSdk::RunOnMainThread(std::function<void()> action) {
  SdkDispatcher* dispatcher = SdkDispatcher::Current();
  if (!dispatcher) {
    Debug::LogError("ads: no SDK dispatcher is running; a main-thread action is dropped");
    return;
  }
  dispatcher->RunOnMainThread(std::move(action));
}

std::optional<AdError> AdNetworkSdk::DecideLoad(const std::string& adUnitId) {
  if (adUnitId.empty()) return AdError{AdErrorCode::InvalidRequest, "No ad unit id was given"};
  std::lock_guard lock(S().mutex);
  // A unit marked as failing is refused before any draw. At a fillRate of 1 the draw is skipped as
  // well, which leaves the game's random sequence untouched; at 0.25 a draw of 0.3 gets no fill
  // and 0.1 is served.
  if (S().failing.count(adUnitId)) return AdError{AdErrorCode::NoFill, "No fill for " + adUnitId};
  // The draw is made under the SDK's lock: loads may be started from the worker's callbacks.
  if (S().behaviour.fillRate < 1.0f && Random::value() >= S().behaviour.fillRate)
    return AdError{AdErrorCode::NoFill, "No fill for " + adUnitId};
  return std::nullopt;
}

bool AdNetworkSdk::RunOnWorker(float delaySeconds, std::function<void()> work) {
  SdkDispatcher* dispatcher = SdkDispatcher::Current();
  if (!dispatcher) {
    Debug::LogError("ads: no SDK dispatcher is running; the ad network never answers");
    return false;
  }
  dispatcher->RunOnWorker(delaySeconds, std::move(work));
  return true;
}

}  // namespace hl
