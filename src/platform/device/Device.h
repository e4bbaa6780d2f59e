#pragma once
// Facts about the device the game runs on, and the few device services it asks for. Values that a test or a
// backend must be able to set (memory, screen, reachability) have setters; the window backend reports the
// screen, the runner reads the frame rate and screen-sleep settings.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hl {

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2
};

class Device {
 public:
  // Total system memory in MB, from /proc/meminfo (0 when unknown).
  static int SystemMemoryMB();
  static void SetSystemMemoryMBForTests(std::optional<int> megabytes);
  // The MemTotal line of a /proc/meminfo text, in MB; empty when there is none.
  static std::optional<int> ParseMemTotalMB(std::string_view meminfo);

  // The screen (the window's drawable size); 1280x720 at 96 dpi until a window reports otherwise.
  static int ScreenWidth();
  static int ScreenHeight();
  static float ScreenDpi();
  static void SetScreen(int width, int height, float dpi);

  static std::string ApplicationVersion();
  static std::string PackageId();
  static void SetPackageId(std::string_view id);

  // An interface that is up, running, not the loopback and holds an IP address counts as a local network.
  static NetworkReachability InternetReachability();
  static void SetReachabilityForTests(std::optional<NetworkReachability> reachability);

  // -1 means "as fast as the display allows".
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static bool ScreenSleepAllowed();
  static void SetScreenSleepAllowed(bool allowed);

  // Opens a web or store link in the desktop's browser. Only http, https and market links with no spaces or
  // control characters are accepted; "market://details?id=X" goes to the store's web page for X. The link is
  // handed to the opener program as one argument, never through a shell. False when refused or not started.
  static bool OpenURL(std::string_view url);
  // What OpenURL would hand to the opener, or empty when it refuses the link.
  static std::optional<std::string> UrlForDesktop(std::string_view url);
  // The program that opens links ("xdg-open"); looked up on PATH.
  static void SetUrlOpenerProgram(std::string_view program);
  // When set, receives the link instead of a program being started (tests).
  static void SetUrlOpenHookForTests(std::function<bool(const std::string&)> hook);

  // Back to the defaults above (tests).
  static void ResetForTests();
};

}  // namespace hl
