#pragma once
// A player's finger for whole-game tests: it finds what a player would press by what it reads on screen
// (a button showing a caption) and taps it through the interface's hit-testing, so a button that is covered,
// off the screen or dead fails the test as it would fail the player.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/MathUtil.h"

namespace hl {
class Button;
class GameObject;
}  // namespace hl

namespace hl::testing {

class Finger {
 public:
  using StepFrames = std::function<void(int frames)>;
  explicit Finger(StepFrames step) : step(std::move(step)) {}

  // Every button of the loaded scenes that can be pressed now and shows `caption` (its own text or a
  // child's, compared without case).
  static std::vector<Button*> Pressable(const std::string& caption);
  // The one such button; null (with a test failure naming the captions on screen) when there is none.
  static Button* Find(const std::string& caption);
  // Every caption on a pressable button, for failure messages.
  static std::string CaptionsOnScreen();

  // What takes a touch at the button's centre instead of the button (another element or a screen over it);
  // null when the touch reaches the button or no interface is running.
  static GameObject* Covering(const Button& button);
  // Touches the button's centre and lifts the finger a few frames later. False (with a test failure) when no
  // button shows it or something covers it.
  bool Tap(const std::string& caption);
  void Tap(const Button& button);
  void TapAt(Vector2 screenPoint);
  // Drags from one point to another over `frames` frames.
  void Drag(Vector2 from, Vector2 to, int frames);

 private:
  StepFrames step;
};

// The centre of a button on the screen, in pixels.
Vector2 ScreenCentre(const Button& button);

}  // namespace hl::testing
