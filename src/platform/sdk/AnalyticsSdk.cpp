/*
 * Records analytics events in memory and, when an events file is configured, as one JSON object
 * per line in that file. The LogEvent overloads turn their arguments into JSON text and meet in
 * Append, which checks the collection switch, stamps the event and calls AppendLine. One mutex
 * guards the shared settings and stays held through the file write, so lines from different
 * threads cannot mix. The dependency check merely answers with the configured result after a delay
 * on the dispatcher's worker.
 */
#include "platform/sdk/AnalyticsSdk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/sdk/SdkDispatcher.h"

namespace hl {
namespace {

struct State {
  std::mutex mutex;
  std::string eventsFile;
  std::uint64_t eventsFileLimit = AnalyticsSdk::kDefaultEventsFileLimit;
  DependencyStatus checkResult = DependencyStatus::Available;
  float checkDelay = 0.5f;
  bool collection = true;
  // 30 minutes, or 1,800,000 ms. The timeout and the user properties are only stored and read
  // back; they do not affect the event lines.
  long long sessionTimeoutMs = 30LL * 60 * 1000;
  std::map<std::string, std::string> userProperties;
  std::vector<std::string> reported;
  std::function<std::string()> timestamp;
  AnalyticsApp app;
};

State& S() {
  static State state;
  return state;
}

std::string WallClockText() {
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&t, &local);
  // The text takes 19 characters and a terminator for a four-digit year.
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
  return buf;
}

// Appends one line; see the header for the torn tail and the rotation.
bool AppendLine(const std::string& path, std::uint64_t limit, const std::string& line) {
  struct stat info {};
  // With a limit of 1000 and a file of 950 bytes, a 60-byte line rotates the file first and a
  // 50-byte line still fits. An empty file is never rotated, so a line longer than the limit is
  // still written. Devices and pipes are left alone.
  if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
      static_cast<std::uint64_t>(info.st_size) + line.size() > limit) {
    const std::string older = path + ".1";
    // rename replaces an earlier ".1", so one old file is kept at most. If it fails, the line goes
    // to the current file, which then grows past the limit.
    if (::rename(path.c_str(), older.c_str()) != 0)
      Debug::LogWarning("analytics: cannot rotate ", path, " (", std::strerror(errno), ")");
  }
  // Read access is needed for the look at the last byte below; O_APPEND puts every write at the
  // end of the file.
  const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::string text = line;
  char last = '\n';
  // The size is fetched again because rotation may just have put a new file at this path. If the
  // last byte is not a newline, an earlier write was cut short, and starting on a fresh line keeps
  // this event readable. When nothing can be read, last keeps its newline and nothing is inserted.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
      ::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n')
    text.insert(text.begin(), '\n');
  bool ok = true;
  for (std::size_t done = 0; ok && done < text.size();) {
    // write may take only part of the text, so the loop goes on from what was written; an
    // interrupted call is repeated, and any other failure ends it.
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  // close stands first so that the descriptor is released even after a failed write; an error from
  // close also counts as a lost line.
  return ::close(fd) == 0 && ok;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    default:
      return "UnavailableOther";
  }
}

void AnalyticsSdk::Configure(const std::string& eventsFile, DependencyStatus checkResult,
                             float checkDelaySeconds) {
  std::lock_guard lock(S().mutex);
  S().eventsFile = eventsFile;
  S().checkResult = checkResult;
  S().checkDelay = checkDelaySeconds;
}

void AnalyticsSdk::SetEventsFileLimit(std::uint64_t bytes) {
  std::lock_guard lock(S().mutex);
  S().eventsFileLimit = bytes;
}

void AnalyticsSdk::SetTimestampSource(std::function<std::string()> source) {
  std::lock_guard lock(S().mutex);
  S().timestamp = std::move(source);
}

void AnalyticsSdk::Reset() {
  // The app object is not reset, so pointers from DefaultInstance stay good.
  std::lock_guard lock(S().mutex);
  State& s = S();
  s.eventsFile.clear();
  s.eventsFileLimit = kDefaultEventsFileLimit;
  s.checkResult = DependencyStatus::Available;
  s.checkDelay = 0.5f;
  s.collection = true;
  s.sessionTimeoutMs = 30LL * 60 * 1000;
  s.userProperties.clear();
  s.reported.clear();
  s.timestamp = nullptr;
}

void AnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
  DependencyStatus result;
  float delay;
  {
    // Copied so that the dispatcher is called without the mutex; a Configure made during the delay
    // does not change the answer.
    std::lock_guard lock(S().mutex);
    result = S().checkResult;
    delay = S().checkDelay;
  }
  SdkDispatcher* dispatcher = SdkDispatcher::Current();
  if (!dispatcher) {
    Debug::LogError("analytics: no SDK dispatcher is running; the dependency check never answers");
    return;
  }
  dispatcher->RunOnWorker(delay, [continuation = std::move(continuation), result] { continuation(result); });
}

// Needs no lock: the address of the static state never changes.
AnalyticsApp* AnalyticsSdk::DefaultInstance() { return &S().app; }

void AnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
  std::lock_guard lock(S().mutex);
  S().collection = enabled;
}

void AnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
  std::lock_guard lock(S().mutex);
  S().userProperties[name] = value;
}

void AnalyticsSdk::SetSessionTimeoutDuration(long long milliseconds) {
  std::lock_guard lock(S().mutex);
  S().sessionTimeoutMs = milliseconds;
}

void AnalyticsSdk::LogEvent(const std::string& name) { Append(name, "{}"); }

void AnalyticsSdk::LogEvent(const std::string& name, const std::string& parameter, int value) {
  nlohmann::json params;
  // Indexing a null json value makes it an object, so "level" and 3 give {"level":3}, with quotes
  // in names or text escaped by the library.
  params[parameter] = value;
  Append(name, params.dump());
}

void AnalyticsSdk::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  nlohmann::json params;
  params[parameter] = value;
  Append(name, params.dump());
}

void AnalyticsSdk::Append(const std::string& name, const std::string& paramsJson) {
  std::lock_guard lock(S().mutex);
  State& s = S();
  // With collection off the event is dropped altogether and does not show in ReportedEvents
  // either.
  if (!s.collection) return;
  // Recorded before the file is touched, so an event counts as reported even with no file set or
  // when the write fails.
  s.reported.push_back(name);
  if (s.eventsFile.empty()) return;
  // The ordered type keeps time, event and params in the order they are added; plain json would
  // sort the keys.
  nlohmann::ordered_json line;
  // The timestamp source runs with the mutex held, so it must not call back into AnalyticsSdk
  // methods that lock.
  line["time"] = s.timestamp ? s.timestamp() : WallClockText();
  line["event"] = name;
  // Parsed again so that params is written as a nested object and not as a quoted string.
  line["params"] = nlohmann::json::parse(paramsJson);
  std::string text = line.dump() + "\n";
  // Appending one short line is the SDK's own upload queue; a lost line is not worth stopping the game for.
  if (!AppendLine(s.eventsFile, s.eventsFileLimit, text))
    Debug::LogWarning("analytics: cannot append to ", s.eventsFile);
}

std::vector<std::string> AnalyticsSdk::ReportedEvents() {
  std::lock_guard lock(S().mutex);
  return S().reported;
}

std::string AnalyticsSdk::UserProperty(const std::string& name) {
  std::lock_guard lock(S().mutex);
  auto it = S().userProperties.find(name);
  // An unknown property and one set to empty text look the same to the caller.
  return it == S().userProperties.end() ? std::string() : it->second;
}

long long AnalyticsSdk::SessionTimeoutMilliseconds() {
  std::lock_guard lock(S().mutex);
  return S().sessionTimeoutMs;
}

bool AnalyticsSdk::CollectionEnabled() {
  std::lock_guard lock(S().mutex);
  return S().collection;
}

}  // namespace hl
