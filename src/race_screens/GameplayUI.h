#pragma once
// The race HUD: the clock, the place and car count, the track-progress bar, the check-point counter, the
// secondary-mission panel, the objective banner, the two control sets (Arcade: steering and brake under an
// automatic throttle; stunt modes: steering, accelerator and brake) with their first-race tutorials, the
// nitro button and its gauges, the pause and camera buttons and the wrong-way sign. It logs the level start,
// creates the start sequence and starts the race when the sequence ends or is skipped.
//
// The HUD also carries the in-race quit confirmation, which opens and closes like every panel of the game:
// an in-animation, and an out-animation whose end runs the registered closing callbacks.
//
// Most HUD texts are written by others: the clock and the check points by the race rules, the place, car
// count and percentage by the standings, the mission's value by the race controller, the nitro fill by the
// car.
#include <functional>

#include "menu/Menu.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "progress/Race.h"

namespace hl {

class Animator;
class Button;
class Canvas;
class GameManager;
class GameObject;
class Image;
class RaceManager_QV;
class Text;
class Transform;

using OnAnimationComplete_GameplayUI = Menu::OnAnimationComplete;

class GameplayUI : public Menu {
 public:
  inline static const char* const InAnim = "Quit_In";
  inline static const char* const OutAnim = "Quit_Out";

  GameplayUI();

  GameManager* GM = nullptr;              // GameManager::Instance when not set
  RaceManager_QV* raceManager = nullptr;  // set by GameManager when the race layout has loaded

  // The panel's canvas is the HUD's own (hidden until the race starts); the quit confirmation opens and
  // closes on a canvas and animator of its own.
  Canvas* QuitCanvas = nullptr;
  Animator* animator = nullptr;

  GameObject* TimerPanel = nullptr;
  Text* Min = nullptr;
  Text* Sec = nullptr;
  Button* PauseBtn = nullptr;
  Button* QuickRestartBtn = nullptr;  // shown and hidden with the pause button
  Button* CamBtn = nullptr;
  GameObject* wrongWay = nullptr;
  Image* FadeImage = nullptr;
  GameObject* Controls = nullptr;  // root of both control sets
  GameObject* NosButton = nullptr;
  GameObject* ArcadeControlUI = nullptr;
  GameObject* StuntControlUI = nullptr;
  // The first-race controls tutorials. They are TutorialScript objects; the HUD only shows and hides them,
  // and the tutorial calls ShowArcadeUI / ShowStuntUI back when the player has learnt the controls.
  GameObject* ArcadeControl_UI_Tutorial = nullptr;
  GameObject* StuntControl_UI_Tutorial = nullptr;
  GameObject* Brakes = nullptr;
  GameObject* CP_Left_Panel = nullptr;
  Text* CP_Left_Value = nullptr;
  GameObject* ProgressBar = nullptr;
  Transform* ProgressFill = nullptr;  // the bar's filler; its x scale follows the standings' percentage
  GameObject* PositionPanel = nullptr;
  GameObject* ActualGamePlayPanel = nullptr;
  Button* JugadiComplete = nullptr;  // a tester's instant win; hidden in player builds
  Image* Nos_Filler = nullptr;       // the nitro button's ring; the car tints it single or double
  Button* Nos_btn = nullptr;
  Image* Nos_Filler2 = nullptr;  // the second gauge, a bar that the car fills alongside
  Image* Nos2_btn = nullptr;     // the second gauge's nitro badge
  Color Noscolor1 = Colors::White;
  Color Noscolor2 = Colors::White;
  GameObject* SecondaryMission_Panel = nullptr;
  Text* SecondaryMission_title = nullptr;
  Text* SecondaryMission_TargetVal = nullptr;
  Text* SecondaryMission_CurrentVal = nullptr;
  GameObject* ObjectiveShow = nullptr;
  Text* ObjectText = nullptr;
  GameObject* SideObectivePanel = nullptr;
  Text* SideObectiveText = nullptr;
  GameObject* TutorialCompletionNotification = nullptr;
  // Builds the start-sequence object (the camera fly-in and the countdown). Without one the race starts at
  // once when loading ends.
  std::function<GameObject*()> Start_Cine_Obj;
  // Set by the race controller when the scene was rebuilt by a quick restart: the start sequence plays
  // its short countdown without the fly-in.
  bool quickStart = false;
  Ref<GameObject> CinaObj;  // the running start sequence
  GameObject* Arrow_UI = nullptr;
  Race ra;  // the level being raced, given by AllAssetsSpawned

  // Loading is done: logs the level start, sets up the mission panel, creates the start sequence.
  void AllAssetsSpawned(const Race& race);
  void LevelStarted();
  void Start_Cinamatics();
  // Un-halts play, starts the race camera and reveals the panels of this race. Runs once per race: the
  // skip path reaches it twice (directly and through the start sequence's end).
  void StartGame();
  void Skip_Start_Cinematics();
  // Asked by the cut-scene manager: the race layout's rules stop.
  void EndCinematics();
  // The objective banner after `timee` scaled seconds, for 5 s; the side note stays.
  void ShowObjective(float timee);
  // The controls tutorials call these when the player has learnt the controls.
  void ShowArcadeUI();
  void ShowStuntUI();
  // The first accelerator press of a manual-throttle race.
  void StartAccelerating();

  // The quit confirmation.
  void Initialize() override;
  void Yes_Quit();
  void No_Quit();
  void DeInitialize() override;

  bool GameStarted() const { return gameStarted; }

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  GameManager* Manager() const;
  bool IsArcade() const;
  bool HasMission() const { return ra.secondaryMissionType != SecondaryMissionType::None; }
  bool HasOpponents() const;
  void ShowControlsAfterTutorial(GameObject* tutorial, GameObject* controlSet);
  Routine ObjectiveSequence(float timee);
  Routine DisabledObj();
  void OnClipEnd(const std::string& clip);
  Canvas* PanelCanvas() const override { return QuitCanvas; }
  Animator* PanelAnimator() const override { return animator; }
  void PlayPanelInSound() override {}  // the confirmation comes up silently; only its closing swishes

  RoutineHandle objectiveRoutine;
  bool gameStarted = false;
};

}  // namespace hl
