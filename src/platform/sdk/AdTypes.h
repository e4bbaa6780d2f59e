#pragma once
// The small value types of the display ad network stand-in: requests, errors, rewards, banner sizes and
// positions, the initialisation status and the application state.
#include <string>
#include <vector>

namespace hl {

// An ad request. The stand-in serves house ads, so targeting is kept only to be passed along.
struct AdRequest {
  std::vector<std::string> keywords;
};

enum class AdErrorCode {
  Internal = 0,
  InvalidRequest = 1,  // no ad unit id
  NetworkError = 2,
  NoFill = 3,          // the network had no ad for this request
  NotReady = 4,        // shown before it loaded, or shown twice
  AlreadyShowing = 5,  // another full-screen ad is on screen
  AlreadyLoading = 6,
  Destroyed = 7,
};
const char* AdErrorCodeName(AdErrorCode code);

struct AdError {
  AdErrorCode code = AdErrorCode::Internal;
  std::string message;
  int GetCode() const { return static_cast<int>(code); }
  const std::string& GetMessage() const { return message; }
};
using LoadAdError = AdError;

struct Reward {
  std::string Type;
  double Amount = 0.0;
};

// Sizes are density-independent pixels; Density() converts them to screen pixels.
struct AdSize {
  int width = 320;
  int height = 50;
  bool adaptive = false;

  static AdSize Banner() { return {320, 50, false}; }
  static AdSize MediumRectangle() { return {300, 250, false}; }
  static AdSize Leaderboard() { return {728, 90, false}; }
  // An anchored adaptive banner as wide as `widthDp` (the whole screen when 0 or less); its height follows
  // the screen: 15 % of its height, between 50 and 90.
  static AdSize AdaptiveBanner(int widthDp = 0);

  // Screen pixels per density-independent pixel for the current screen: its short side counts as 360.
  static float Density();
  int WidthInPixels() const;
  int HeightInPixels() const;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

enum class ScreenOrientation { Unknown, Portrait, Landscape };

struct InitializationStatus {
  bool ready = true;
  std::string description = "house ads";
};

enum class AppState { Foreground, Background };

}  // namespace hl
