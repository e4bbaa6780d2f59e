#pragma once
// The race HUD's first-time controls tutorial as scene data: for each taught control a hint (a panel
// with a short title and one line of help, and an arrow at the control) and a pulsing ring around the
// control, laid out on the 1280x720 reference canvas above the HUD controls. The taught HUD buttons
// perform the tutorial's current step when pressed, and the tutorial is handed to the HUD, which shows
// it at the start of the player's first arcade race.
//
// Arcade cars speed up by themselves, so the arcade tutorial teaches steering left, steering right,
// braking and the nitro. The HUD never starts a stunt-controls tutorial, so none is built.
#include <string>
#include <vector>

#include "platform/input/KeyCode.h"

namespace hl {

class Button;
class GameObject;
class TutorialScript;
struct GamePlayHud;

// One control to teach: the HUD button and what the hint says about it.
struct TaughtControl {
  Button* button = nullptr;
  std::string title;
  std::string line;
  std::string analyticEvent;
  // The keyboard key that does the same, so a desktop player is never stuck behind a hint.
  KeyCode key = KeyCode::None;
  std::string keyName;
};

struct ControlsTutorial {
  TutorialScript* script = nullptr;
  std::vector<Button*> taught;  // the button of each step, in step order
};

// The arcade tutorial's steps for the HUD's buttons, in teaching order.
std::vector<TaughtControl> ArcadeTutorialSteps(const GamePlayHud& hud);

// Builds one tutorial under `layer` (a rectangle that fills the HUD canvas), inactive until the HUD shows
// it. Steps whose button is missing are left out with a warning.
ControlsTutorial BuildControlsTutorial(const std::string& name, GameObject& layer,
                                       const std::vector<TaughtControl>& steps);

// The arcade controls tutorial over the HUD, handed to GameplayUI with its completion notice. Called by the
// race scene builder after the HUD.
void BuildGamePlayTutorials(const GamePlayHud& hud);

}  // namespace hl
