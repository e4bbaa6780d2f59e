#pragma once
// What a full-screen ad of the stand-in networks looks like: a house ad for another game of ours, drawn by
// the game's own interface on a canvas above everything else. A dark backdrop covers the screen and takes
// every touch, so nothing beneath reacts while the ad is up; on it a bright panel shows the title, the
// product's picture and a countdown. An interstitial's close button "X" becomes usable after a delay; a
// video fills a progress bar over its length, can be skipped with "Skip" and ends by itself when watched.
//
// Everything runs on real time (the game usually freezes its time scale while an ad shows). The overlay
// builds itself when opened and destroys itself when it ends; the end handler hears how it ended, once.
// Main thread only.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"

namespace hl {

class Button;
class Canvas;
class Image;
class Text;

enum class HouseAdEnd { Closed, WatchedToEnd, Skipped, Interrupted };
const char* HouseAdEndName(HouseAdEnd end);

struct HouseAdSpec {
  std::string title;
  std::string sprite;           // product picture; empty draws a plain panel
  std::string badge = "Ad";     // corner label ("Test Ad" for the networks' test units)
  float closeDelaySeconds = 0;  // the "X" is usable after this long; < 0 shows none
  float videoSeconds = 0;       // > 0: a video of this length with a progress bar
  float skipDelaySeconds = -1;  // >= 0: a "Skip" button usable after this long
  bool rewarded = false;        // the countdown promises a reward
  float autoCloseSeconds = -1;  // >= 0: acts by itself after this long (close, or skip a video)
  Color panelColor{1.0f, 0.72f, 0.12f, 1.0f};
};

class HouseAdOverlay : public Component {
 public:
  static constexpr int kSortingOrder = 32000;  // above every canvas of the game
  static constexpr float kReferenceWidth = 1280.0f, kReferenceHeight = 720.0f;
  // The game's font has no long dash, so the title keeps to a plain hyphen.
  static constexpr const char* kDefaultTitle = "Hoverline Turbo - race the sky!";
  using EndHandler = std::function<void(HouseAdEnd)>;

  // Builds the overlay in the keep-alive scene (a scene load does not cut an ad short).
  static HouseAdOverlay* Open(const HouseAdSpec& spec, EndHandler onEnd);
  // The overlay on screen, or nullptr.
  static HouseAdOverlay* Current();

  // What the buttons do; callable from code too (a keyboard's Escape, a headless run).
  void Close();
  void Skip();

  const HouseAdSpec& spec() const { return spec_; }
  float elapsedSeconds() const { return elapsed; }
  float progress() const;  // of the video, 0..1 (1 when there is none)
  bool ended() const { return finished; }
  Canvas* canvas() const { return canvas_; }
  Button* closeButton() const { return close_; }
  Button* skipButton() const { return skip_; }
  Image* progressFill() const { return fill_; }
  Text* titleText() const { return title_; }
  Text* countdownText() const { return countdown_; }

  void Update() override;
  void OnDestroy() override;

 private:
  void Build();
  void BuildVideoControls(Component& panel);
  void Finish(HouseAdEnd end);
  void RefreshCountdown();

  HouseAdSpec spec_;
  EndHandler onEnd_;
  float elapsed = 0.0f;
  bool finished = false;
  int shownSecond = -1;
  Canvas* canvas_ = nullptr;
  Button* close_ = nullptr;
  Button* skip_ = nullptr;
  Image* fill_ = nullptr;
  Text* title_ = nullptr;
  Text* countdown_ = nullptr;
};

}  // namespace hl
