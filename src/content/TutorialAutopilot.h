#pragma once
// Plays the controls tutorial for --autopilot runs, bots and tests, as a player would: when a hint has
// been up for a moment it puts a finger on the taught HUD button and lifts it again, through the input
// queue and the interface's hit-testing, so the press reaches the tutorial and the car by the same way a
// real touch takes. It reads the clock in real seconds, since the race stands still under a hint.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"

namespace hl {

class Button;
class TutorialScript;

class TutorialAutopilot : public Component {
 public:
  // Set from the command line with the car's autopilot; the tutorial builder adds one to each tutorial.
  inline static bool Enabled = false;
  // A finger of its own, apart from the mouse and the real fingers the window numbers from 1.
  static constexpr int kFinger = 11;
  static constexpr int kTapsBeforeWarning = 3;

  TutorialScript* tutorial = nullptr;
  std::vector<Button*> controls;  // the taught button of each step
  float reactionSeconds = 0.8f;   // real time to "read" a hint before touching
  float holdSeconds = 0.3f;       // real time the finger stays down

  void OnDisable() override;
  void Update() override;

  // Screen point of the middle of a button, where the finger goes.
  static Vector2 TouchPoint(const Button& button);

 private:
  void Lift();
  float waited = 0.0f;
  float held = 0.0f;
  int pressedStep = -1;
  int lastTappedStep = -1;
  int tapsOnStep = 0;
  Vector2 fingerAt{0.0f, 0.0f};
};

}  // namespace hl
