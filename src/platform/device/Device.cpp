/*
 * Answers questions about the machine and opens links, keeping settings and test overrides in one
 * shared DeviceState. Memory and network queries return an override when one is set and ask the
 * system otherwise. A link passes through UrlForDesktop, which checks and rewrites it, before
 * OpenURL gives the result to the test hook or to a spawned opener program; a refused link reaches
 * neither.
 */
#include "platform/device/Device.h"

#include "platform/input/Screen.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/core/Debug.h"
#include "platform/storage/TextFile.h"

// Declared by hand for posix_spawnp, so that the opener inherits this process's environment.
extern char** environ;

namespace hl {
namespace {
struct DeviceState {
  std::optional<int> memoryOverride;
  float screenDpi = 96.0f;
  std::string packageId = "com.hoverline.game";
  std::optional<NetworkReachability> reachabilityOverride;
  int targetFrameRate = -1;
  bool screenSleepAllowed = true;
  std::string opener = "xdg-open";
  std::function<bool(const std::string&)> openHook;
};
// Built on first use, so calls made while other globals are still being initialised find it ready.
// The returned reference lets ResetForTests replace the whole state.
DeviceState& State() {
  static DeviceState state;
  return state;
}

constexpr std::string_view kMarketDetails = "market://details?id=";
constexpr std::string_view kMarketDeveloper = "market://dev?id=";

// Only text is lowered, so prefix has to be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// Printable ASCII only: anything else in a link is either an attack or should have been percent-encoded.
bool IsPlainUrlText(std::string_view url) {
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    // Accepts 0x21 to 0x7e; space, control characters, DEL and bytes of multi-byte characters
    // fail. An empty string passes here and is refused later for having no scheme.
    if (u <= 0x20 || u >= 0x7f) return false;
  }
  return true;
}

// Excluding characters such as '&', '?', '/' and '%' keeps the id from adding anything to the
// store address it is appended to.
bool IsPackageId(std::string_view id) {
  if (id.empty()) return false;
  for (char c : id) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_') return false;
  }
  return true;
}

// A refused link is shown in the log with its odd bytes escaped, so it cannot forge log lines.
std::string Printable(std::string_view url) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (char c : url.substr(0, 200)) {
    const auto u = static_cast<unsigned char>(c);
    // The backslash is escaped as well, so a link that literally contains \x0a cannot be mistaken
    // for an escaped newline. A real newline (byte 10) is written as \x0a.
    if (u > 0x20 && u < 0x7f && c != '\\') {
      out += c;
    } else {
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  if (url.size() > 200) out += "...";
  return out;
}

bool SpawnOpener(const std::string& program, const std::string& url) {
  // argv takes writable char pointers, hence the local copies.
  std::string programArg = program;
  std::string urlArg = url;
  char* argv[] = {programArg.data(), urlArg.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so the message uses that value and not errno.
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    Debug::LogWarning("open URL: cannot start ", program, " (", std::strerror(error), ")");
    return false;
  }
  // The opener usually hands the link to a browser and exits; reap it without holding up the frame.
  std::thread([pid] {
    int status = 0;
    // Without this wait the finished child would stay a zombie. A signal can interrupt waitpid, so
    // EINTR retries; detaching lets the thread object go out of scope while the wait continues.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  // True means the opener was started, not that it managed to open the link.
  return true;
}
}  // namespace

// The key counts only at the start of the text or right after a newline, so a longer name ending
// in "MemTotal:" is passed over.
std::optional<int> Device::ParseMemTotalMB(std::string_view meminfo) {
  constexpr std::string_view kKey = "MemTotal:";
  std::size_t at = meminfo.find(kKey);
  while (at != std::string_view::npos && at != 0 && meminfo[at - 1] != '\n') at = meminfo.find(kKey, at + 1);
  if (at == std::string_view::npos) return std::nullopt;
  std::size_t i = at + kKey.size();
  while (i < meminfo.size() && meminfo[i] == ' ') ++i;
  long long kilobytes = 0;
  std::size_t digits = 0;
  // Fifteen digits at most keep the sum within long long.
  while (i < meminfo.size() && std::isdigit(static_cast<unsigned char>(meminfo[i])) && digits < 15) {
    kilobytes = kilobytes * 10 + (meminfo[i++] - '0');
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  // The figure is in kilobytes and the division rounds down: 16384256 gives 16000.
  return static_cast<int>(kilobytes / 1024);
}

int Device::SystemMemoryMB() {
  if (State().memoryOverride) return *State().memoryOverride;
  // Measured once per run, and a failure is remembered as 0 with a single warning. The override is
  // tested first, so it still works after the measurement.
  static const int measured = [] {
    TextRead read = TextFile::Read("/proc/meminfo", 1 << 20);
    std::optional<int> mb = read.ok() ? ParseMemTotalMB(read.text) : std::nullopt;
    if (!mb) Debug::LogWarning("device: cannot read the memory size from /proc/meminfo");
    return mb.value_or(0);
  }();
  return measured;
}

void Device::SetSystemMemoryMBForTests(std::optional<int> megabytes) { State().memoryOverride = megabytes; }

// The pixel size is the input module's Screen, which the window keeps current; the device adds the density.
int Device::ScreenWidth() { return Screen::width(); }
int Device::ScreenHeight() { return Screen::height(); }
float Device::ScreenDpi() { return State().screenDpi; }
void Device::SetScreen(int width, int height, float dpi) {
  Screen::SetSize(width, height);
  State().screenDpi = dpi;
}

std::string Device::ApplicationVersion() { return HOVERLINE_VERSION; }
std::string Device::PackageId() { return State().packageId; }
void Device::SetPackageId(std::string_view id) { State().packageId = std::string(id); }

NetworkReachability Device::InternetReachability() {
  if (State().reachabilityOverride) return *State().reachabilityOverride;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  bool found = false;
  for (ifaddrs* it = list; it && !found; it = it->ifa_next) {
    // getifaddrs may list an interface without an address, so the pointer is tested before its
    // family is read.
    if (!it->ifa_addr) continue;
    const int family = it->ifa_addr->sa_family;
    const bool up = (it->ifa_flags & IFF_UP) && (it->ifa_flags & IFF_RUNNING);
    // Needs an IP family because the list can also hold link-layer entries for the same interface.
    // Only local interface state is examined; nothing is sent.
    found = up && !(it->ifa_flags & IFF_LOOPBACK) && (family == AF_INET || family == AF_INET6);
  }
  freeifaddrs(list);
  return found ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Device::SetReachabilityForTests(std::optional<NetworkReachability> reachability) {
  State().reachabilityOverride = reachability;
}

int Device::TargetFrameRate() { return State().targetFrameRate; }
void Device::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
bool Device::ScreenSleepAllowed() { return State().screenSleepAllowed; }
void Device::SetScreenSleepAllowed(bool allowed) { State().screenSleepAllowed = allowed; }

std::optional<std::string> Device::UrlForDesktop(std::string_view url) {
  if (!IsPlainUrlText(url)) return std::nullopt;
  if (StartsWithNoCase(url, kMarketDetails) || StartsWithNoCase(url, kMarketDeveloper)) {
    const bool details = StartsWithNoCase(url, kMarketDetails);
    // The match ignores case but not length, so the prefix size is the right offset for any
    // spelling.
    std::string_view id = url.substr(details ? kMarketDetails.size() : kMarketDeveloper.size());
    if (!IsPackageId(id)) return std::nullopt;
    return std::string(details ? "https://play.google.com/store/apps/details?id="
                               : "https://play.google.com/store/apps/dev?id=") +
           std::string(id);
  }
  for (std::string_view scheme : {std::string_view("https://"), std::string_view("http://")}) {
    // Something other than a third slash has to follow the scheme, so a bare scheme or an empty
    // host is refused. An accepted link is returned with its original spelling.
    if (StartsWithNoCase(url, scheme) && url.size() > scheme.size() && url[scheme.size()] != '/') {
      return std::string(url);
    }
  }
  return std::nullopt;
}

bool Device::OpenURL(std::string_view url) {
  std::optional<std::string> target = UrlForDesktop(url);
  if (!target) {
    Debug::LogWarning("open URL: refused \"", Printable(url),
                      "\" (only plain http, https and market links are opened)");
    return false;
  }
  Debug::Log("open URL: ", *target);
  // The hook receives the rewritten link, and its result becomes the result of OpenURL.
  if (State().openHook) return State().openHook(*target);
  return SpawnOpener(State().opener, *target);
}

void Device::SetUrlOpenerProgram(std::string_view program) { State().opener = std::string(program); }

void Device::SetUrlOpenHookForTests(std::function<bool(const std::string&)> hook) {
  State().openHook = std::move(hook);
}

void Device::ResetForTests() {
  // Clears overrides, opener and hook together. The measured memory size lives outside this state
  // and is kept.
  State() = DeviceState();
  Screen::Reset();
}

}  // namespace hl
