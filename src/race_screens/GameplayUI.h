#pragma once
// The race HUD: the clock, the place and car count, the track-progress bar, the check-point counter, the
// secondary-mission panel, the control sets with the nitro gauges, the pause and camera buttons and the
// wrong-way sign. It starts the race when the start sequence ends. Only the members the race code uses are
// here; the rest of the class (objective banner, tutorials, quit panel) joins it with the race-screens work.
#include "platform/core/Component.h"
#include "progress/Race.h"

namespace hl {

class Button;
class GameManager;
class GameObject;
class Image;
class RaceManager_QV;
class Text;
class TutorialScript;

class GameplayUI : public Component {
 public:
  GameManager* GM = nullptr;
  RaceManager_QV* raceManager = nullptr;  // set by GameManager when the race layout has loaded
  GameObject* TimerPanel = nullptr;
  Text* Min = nullptr;
  Text* Sec = nullptr;
  Button* PauseBtn = nullptr;
  Button* CamBtn = nullptr;
  GameObject* wrongWay = nullptr;
  GameObject* Controls = nullptr;
  GameObject* CP_Left_Panel = nullptr;
  Text* CP_Left_Value = nullptr;
  GameObject* ProgressBar = nullptr;
  Image* Nos_Filler = nullptr;
  Image* Nos_Filler2 = nullptr;
  Text* SecondaryMission_CurrentVal = nullptr;
  // The control sets of the two families of modes and their first-time tutorials.
  GameObject* NosButton = nullptr;
  GameObject* ArcadeControlUI = nullptr;
  TutorialScript* ArcadeControl_UI_Tutorial = nullptr;
  GameObject* StuntControlUI = nullptr;
  TutorialScript* StuntControl_UI_Tutorial = nullptr;
  GameObject* TutorialCompletionNotification = nullptr;
  Race ra;  // the level being raced, given by AllAssetsSpawned

  // Loading is done: logs the level start, sets up the mission panel, creates the start sequence.
  void AllAssetsSpawned(const Race& race);
  // Clears GameManager::IsGamePlayHalted: the race runs.
  void StartGame();
  void Skip_Start_Cinematics();
  // A control tutorial is done: the pause, camera and nitro buttons and the mode's normal controls come
  // back, with the tutorial-completed notice.
  void ShowArcadeUI();
  void ShowStuntUI();
  // The first accelerator press of a manual-throttle race.
  void StartAccelerating();

 private:
  GameManager* Manager() const;
};

}  // namespace hl
