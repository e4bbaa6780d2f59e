/*
 * Starts the analytics SDK in the background and passes player events to it from a single manager
 * that outlives scene changes. Start launches the dependency check; the answer arrives on a worker
 * thread, which fills the shared readiness record and has InitializeTally apply the settings and
 * raise the ready flag. LogEventNoParam reads that flag and drops its event until it is set.
 * Exceptions from the logging calls are swallowed.
 */
#include "services/AnalyicsManager.h"

#include <exception>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace hl {

AnalyicsManager* AnalyicsManager::Instance = nullptr;
bool AnalyicsManager::isdataThrough = false;

void AnalyicsManager::Awake() {
  if (Instance && Instance != this) {
    Destroy(gameObject());
    return;
  }
  Instance = this;
  DontDestroyOnLoad(gameObject());
}

void AnalyicsManager::OnDestroy() {
  // A duplicate destroyed by Awake also comes through here and must not clear the pointer to the
  // surviving manager.
  if (Instance == this) Instance = nullptr;
}

void AnalyicsManager::Start() {
  isdataThrough = false;
  std::shared_ptr<Readiness> state = readiness;
  std::string provider = signUpProvider;
  try {
    AnalyticsSdk::CheckAndFixDependenciesAsync([state, provider](DependencyStatus status) {
      // Runs on the SDK's worker thread: touch only the shared readiness state and the SDK.
      if (status == DependencyStatus::Available) {
        state->app.store(AnalyticsSdk::DefaultInstance(), std::memory_order_release);
        InitializeTally(*state, provider);
      } else {
        Debug::LogError("Could not resolve all analytics dependencies: ", DependencyStatusName(status));
      }
      Debug::Log("Result Value ", DependencyStatusName(status));
    });
    Debug::Log("initSuccess ");
  } catch (const std::exception&) {
    Debug::Log("initfail");
  }
}

void AnalyicsManager::InitializeTally(Readiness& state, const std::string& provider) {
  try {
    AnalyticsSdk::SetAnalyticsCollectionEnabled(true);
    AnalyticsSdk::SetUserProperty(AnalyticsSdk::kSignUpMethodProperty, provider);
    // The product is 1,800,000, half an hour in milliseconds.
    AnalyticsSdk::SetSessionTimeoutDuration(30LL * 60 * 1000);
    // Raised last, so a reader that sees true also sees the app stored before it. If a setting
    // throws, the flag stays false.
    state.ready.store(true, std::memory_order_release);
    Debug::Log("analytics initialised");
  } catch (const std::exception&) {
  }
}

void AnalyicsManager::LogEventNoParam(const std::string& eve) {
  if (!tallyInitialized()) return;
  try {
    AnalyticsSdk::LogEvent(eve);
    Debug::Log(eve);
  } catch (const std::exception&) {
  }
}

void AnalyicsManager::LogEventWithParam(const std::string& eve, const std::string& Par, int val) {
  try {
    AnalyticsSdk::LogEvent(eve, Par, val);
    Debug::Log(eve, Par, val);
  } catch (const std::exception&) {
  }
}

void AnalyicsManager::LogEventWithParam(const std::string& eve, const std::string& Par,
                                        const std::string& val) {
  try {
    AnalyticsSdk::LogEvent(eve, Par, val);
    Debug::Log(eve, Par, val);
  } catch (const std::exception&) {
  }
}

}  // namespace hl
