#pragma once
// The one door through which the game reports player events to the analytics SDK. It lives across scene
// loads; a second copy destroys itself. Events sent before the SDK has answered its dependency check are
// dropped, not queued.
#include <atomic>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace hl {

class AnalyicsManager : public Component {
 public:
  static AnalyicsManager* Instance;
  static bool isdataThrough;

  // Provider name written into the sign-up-method user property (a setting).
  std::string signUpProvider = "Hoverline";

  // The SDK's dependency status as first seen; never updated afterwards.
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

  // Set once, from the SDK's worker thread, when the SDK is ready.
  bool tallyInitialized() const { return readiness->ready.load(std::memory_order_acquire); }
  AnalyticsApp* app() const { return readiness->app.load(std::memory_order_acquire); }

  void LogEventNoParam(const std::string& eve);
  void LogEventWithParam(const std::string& eve, const std::string& Par, int val);
  void LogEventWithParam(const std::string& eve, const std::string& Par, const std::string& val);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Shared with the worker thread's continuation, so that it never reaches a destroyed manager.
  struct Readiness {
    std::atomic<bool> ready{false};
    std::atomic<AnalyticsApp*> app{nullptr};
  };
  static void InitializeTally(Readiness& state, const std::string& provider);
  std::shared_ptr<Readiness> readiness = std::make_shared<Readiness>();
};

}  // namespace hl
