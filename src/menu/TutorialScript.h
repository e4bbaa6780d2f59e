#pragma once
// The in-race controls tutorial. Each step shows a hint over the frozen race (time scale 0) and waits for
// the player to use the control it teaches; the race then runs for 2.5 s before the next hint. After the
// last step the tutorial is recorded in the profile and the HUD shows the mode's normal controls.
//
// The taught controls call PerfromAction when pressed. The race HUD enables this object at the start of
// the player's first arcade race; the pause and camera buttons stay hidden until it is done, so the race
// cannot be paused under a hint.
#include <vector>

#include "menu/TutorialAction.h"
#include "platform/core/Component.h"
#include "progress/ModeEnums.h"

namespace hl {

class CarController_QV;

class TutorialScript : public Component {
 public:
  static constexpr float kPlayBetweenSteps = 2.5f;  // scaled seconds of racing between two hints

  int Index = 0;
  std::vector<TutorialAction> tutorialActions;
  CarController_QV* Controller = nullptr;
  ModeType modeType = ModeType::Arcade;
  bool OnceActionPerfromed = false;

  void OnEnable() override;
  void Update() override;

  // The player used the current step's control; later calls before the next hint are ignored.
  void PerfromAction();
  void ShowAction(int index);
  void TutorialCompleted();
  void StartTutorial() {}

  // A hint is up and waiting for the player.
  bool IsWaiting() const;

 private:
  Routine NextStep();
  static bool RaceIsOver();
  static void SetActive(GameObject* object, bool value);
};

}  // namespace hl
