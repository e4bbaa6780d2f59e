#pragma once
// The race HUD's first-time controls tutorials as scene data: for each taught control a hint (a panel
// with a short title and one line of help, and an arrow at the control) and a pulsing ring around the
// control, laid out on the 1280x720 reference canvas above the HUD controls. The taught HUD buttons
// perform the tutorial's current step when pressed, and the tutorials are handed to the HUD, which shows
// the arcade one at the start of the player's first arcade race.
//
// Arcade cars speed up by themselves, so the arcade tutorial teaches steering left, steering right,
// braking and the nitro; the stunt tutorial teaches the accelerator first.
#include <string>
#include <vector>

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
};

struct ControlsTutorial {
  TutorialScript* script = nullptr;
  std::vector<Button*> taught;  // the button of each step, in step order
};

// The steps of each tutorial for the HUD's buttons, in teaching order.
std::vector<TaughtControl> ArcadeTutorialSteps(const GamePlayHud& hud);
std::vector<TaughtControl> StuntTutorialSteps(const GamePlayHud& hud);

// Builds one tutorial under `layer` (a rectangle that fills the HUD canvas), inactive until the HUD shows
// it. Steps whose button is missing are left out with a warning.
ControlsTutorial BuildControlsTutorial(const std::string& name, GameObject& layer,
                                       const std::vector<TaughtControl>& steps);

// Both tutorials over the HUD, handed to GameplayUI. Called by the race scene builder after the HUD.
void BuildGamePlayTutorials(const GamePlayHud& hud);

}  // namespace hl
