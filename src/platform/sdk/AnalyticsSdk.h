#pragma once
// Our stand-in for a mobile analytics SDK, with the shape such SDKs have: an asynchronous dependency check
// whose continuation runs on a worker thread, a default application object, a collection switch, user
// properties, a session time-out, and events with no parameter or one int or string parameter.
//
// What it does for real: every event reported while collection is on is appended, with a timestamp, as
// one JSON line to the events file (analytics.jsonl in the data folder), and kept in memory for reports.
// A file that ends in a torn line (the game was killed mid-write) gets a line break first, so the next event
// stays whole; a file that would pass its size limit is moved to "<file>.1" (replacing the older one) and
// started afresh. All calls are thread-safe.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace hl {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther
};
const char* DependencyStatusName(DependencyStatus status);

struct AnalyticsApp {
  std::string name = "[DEFAULT]";
};

class AnalyticsSdk {
 public:
  // Where events go, the status the check will answer and how long (real seconds) it takes.
  static void Configure(const std::string& eventsFile,
                        DependencyStatus checkResult = DependencyStatus::Available,
                        float checkDelaySeconds = 0.5f);
  static constexpr std::uint64_t kDefaultEventsFileLimit = 1024u * 1024u;
  // The size the events file may reach before it is rotated (the game's data/analytics.json sets it).
  static void SetEventsFileLimit(std::uint64_t bytes);
  // Supplies the timestamp text of each event line (the game's clock).
  static void SetTimestampSource(std::function<std::string()> source);
  static void Reset();  // forget state between runs (tests)

  // The continuation gets the status on a worker thread (through the engine's SDK dispatcher).
  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
  static AnalyticsApp* DefaultInstance();

  static void SetAnalyticsCollectionEnabled(bool enabled);
  static void SetUserProperty(const std::string& name, const std::string& value);
  static void SetSessionTimeoutDuration(long long milliseconds);
  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const std::string& parameter, int value);
  static void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);

  // What has been reported this run, in order (names only).
  static std::vector<std::string> ReportedEvents();
  static std::string UserProperty(const std::string& name);
  static long long SessionTimeoutMilliseconds();
  static bool CollectionEnabled();

  static constexpr const char* kSignUpMethodProperty = "sign_up_method";

 private:
  static void Append(const std::string& name, const std::string& paramsJson);
};

}  // namespace hl
