#pragma once
// The controller of the race scene and the hub every race object reaches through GameManager::Instance.
// When the scene starts it loads, one after another, the arcade environment (Arcade mode only), the level's
// race layout and the player's car with its saved customization, then hands over to the layout's race rules,
// which spawn the opponents and call back AllEnemiesSpawned. It owns the race clock, the session statistics
// the result screen pays for (air time, drift, stunts, nitro), the secondary mission's progress, the race
// phase flags, and the only two ways a race ends: FinishLineReached (a win) and FailGame (a loss). The HUD
// buttons reach the player's controls through its forwarding operations, and the pause screen raises
// onDidPause for everything that has to silence itself while the game is paused.
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/input/KeyCode.h"
#include "progress/GameEnums.h"
#include "progress/Race.h"
#include "race/RaceReport.h"
#include "race/Sky.h"
#include "vehicles/CarController_QV.h"

namespace hl {

class Camera;
class Canvas;
class GameObject;
class GlobalManager;
class Light;
class Material;
class ParticleSystem;
class SkidMarks;
class Texture;
class Transform;

class AudioManager_GP;
class BestRun;
class CarCameraScript;
class CarController_QV;
class CarCustomizer;
class CompleteUI;
class EnvironmentInfo;
class GameplayUI;
class InventoryQV;
class Loading;
class NotificationUI;
class PauseUI;
class PlayerInput;
class PositionManager;
class RaceManager_QV;
class RuntimeBatcher;
class Scoreboard_Campaign;
class SpeedMeterSettings;
class VehicleAVFX;
class Mode_SO;

// How a race was set up and left its start line. The flags are cleared by every fresh build of the race
// scene: a quick restart pressed before the first start ever reached the line records that start instead
// of taking an older race's.
struct RaceStartLine {
  bool spawnRecorded = false;
  RandomState spawnRandom{};
  bool recorded = false;
  RandomState random{};
  double fixedStepPhase = 0.0;
  CarController_QV::StartLineState car;
};

class GameManager : public Component {
 public:
  // Set when the controller is enabled, cleared when it goes; one controller per race scene.
  inline static GameManager* Instance = nullptr;

  // Screens and scene objects, set up with the scene.
  GlobalManager* globalManager = nullptr;  // the run's profile holder: mode, level, switches, quality
  GameplayUI* Gameplay_obj = nullptr;
  CompleteUI* Complete_obj = nullptr;
  PauseUI* Pause_obj = nullptr;
  Scoreboard_Campaign* Scoreboard_obj = nullptr;
  NotificationUI* Notification_obj = nullptr;
  Loading* Loading_obj = nullptr;
  Canvas* skip_obj = nullptr;  // the skip-intro button's canvas
  SpeedMeterSettings* SpeedMeter = nullptr;
  Camera* _camera = nullptr;
  Camera* _UIcamera = nullptr;
  CarCameraScript* _camera_Parent = nullptr;
  PositionManager* positionmanager = nullptr;
  AudioManager_GP* Audio = nullptr;
  SkidMarks* SkidmarksManager = nullptr;
  Transform* _reflectionProbe = nullptr;
  RuntimeBatcher* runtimeBatcher = nullptr;
  BestRun* bestRun = nullptr;      // the level's personal best: splits, ghost, recording
  GameObject* Controls = nullptr;  // the scene's on-screen controls root
  ParticleSystem* speedParticles = nullptr;
  ParticleSystem* RainParticle = nullptr;
  ParticleSystem* CoinsPickupParticle = nullptr;
  GameObject* WinParticleCarTop = nullptr;
  Light* DiretionalLight = nullptr;
  Color Noscolor1 = Colors::White;  // nitro gauge colour for a single burn
  Color Noscolor2 = Colors::White;  // and for a double burn
  InventoryQV* inventory = nullptr;
  std::vector<AssetReference>
      Cars;  // same order as the garage's car list; PlayerData::SelectedCar indexes it
  AssetReference EnvironmentReference;
  Sky Skybox_Stunt;
  bool RainIncluded = false;

  // Filled while loading. The car and what hangs off it are weak: the car is released 1 s after the finish
  // while the result sequence and late button presses still look at it.
  EnvironmentInfo* Environment = nullptr;
  RaceManager_QV* MyRace = nullptr;
  Ref<CarController_QV> PlayerCar;
  Ref<PlayerInput> Input;
  Ref<VehicleAVFX> vfx_obj;
  Ref<CarCustomizer> carCustomizer;
  AssetReference WheelAssetReference;
  Ref<GameObject> Wheel;
  std::shared_ptr<Texture> Decal;
  std::shared_ptr<Texture> BodyTexture;
  int carLoadingOperationCount = 0;  // 5 once the car and its four assembly steps are done
  Race ra;

  // Race clock in seconds, run by the race rules.
  float Timer = 0.0f;

  // Session statistics; only a scene reload resets them.
  float Nitrous = 0.0f;  // 0..1, shared by the car, the HUD and the nitro zones
  float NitrousCollected = 0.0f;
  float SingleAirTime = 0.0f;
  float TotalAirTime = 0.0f;
  float SingleDrift = 0.0f;
  float TotalDrift = 0.0f;
  int TotalStunts = 0;
  int CheckPointsAchieved = 0;

  // Secondary mission.
  float SecondaryMissionTarget = 0.0f;
  float SecondaryMissionTarget2 = 0.0f;  // SpeedDemon: the speed to stay above
  float SecondaryMissionCurrent = 0.0f;
  bool isSecondaryMissionComplete = false;

  // Race phase. IsGamePlayHalted is true from scene start until the start sequence ends and again after the
  // finish or a failure: clock, speedometer, propulsion and opponents all stop on it.
  bool IsGamePlayHalted = false;
  bool IsGameFailed = false;
  bool isCompleted = false;  // set by the player's car once it has crossed the finish
  bool RainEnabled = false;
  bool do_once = false;  // the result sequence has been started
  GP_State state = GP_State::Gameplay;

  // true = paused, false = resumed. Raised by the pause screen.
  Event<bool> onDidPause;

  // What the headless runner and --report learn about this race.
  RaceReport report;

  // Set-up.
  void InitializeRace();
  void StartLoadingWheel(int SelectedItemIndex);
  void StartLoadingDecal(int SelectedItemIndex);
  void StartLoadingSuspension(int SelectedItemIndex);
  void StartLoadingWhetherWrapOrPaint();
  void UnloadPreviousCar();
  void UnloadPreviousWheel();
  void AllEnemiesSpawned();
  void GetCarReference(CarController_QV* car);
  void Skip_Start_Cinamatics();

  // Ends of the race.
  void FinishLineReached();
  void FailGame();
  void InstantComplete();
  void LevelSkipped();

  // Track events.
  void CheckPointReached();
  void AddSingleEliminationTime(float timetoAdd);
  void ParticleOnCarTop();
  void RainTriggered();
  void CoinPickup(const Vector3& pos, const Quaternion& rot);

  // HUD buttons, forwarded to the player's controls.
  void ToggleLeft(bool flag);
  void ToggleRight(bool flag);
  void StartAccelearation(bool flag);
  void StartBrake(bool flag);
  void StartNOS();

  // A set-up step that cannot go on calls this, once or more: the first call reports `why` in one line,
  // records the failure for the run's report, shows the player a notification over the loading screen and
  // goes back to the menu after it. The set-up stops there; later calls are ignored.
  void RaceSetUpFailed(const std::string& why);
  bool SetUpFailed() const { return setUpFailed; }
  // The pop-up's text and how long it shows before the menu loads (seconds).
  static constexpr const char* kSetUpFailedText = "This race could not be loaded";
  static constexpr float kSetUpFailedSeconds = 3.0f;

  // Every way out of the race. `state` is not used.
  void LoadingScene(GameScenes Scene, GP_State state, UserFlow flow, bool ShowInfo);

  // Back to the start line of the same level at once (the restart key, the HUD's restart button): the race
  // scene is built again with no loading screen, no fly-in and no ad, and a short countdown. Refused
  // (false) while the race is still loading, paused, covered by an ad, between the finish and its result
  // screen, or already leaving.
  bool QuickRestart();
  bool CanQuickRestart() const;
  // The race rules, as they begin to spawn the opponents (who choose their pace as they come in), and the
  // HUD, when the start sequence hands over and the race runs. A quick restart draws the same random numbers
  // from each of these two moments as the level's first start did, and puts the player's car and the
  // physics' phase back as that start left the line, however long the start sequence before it ran (the
  // loading screen's tip and the fly-in come only with a fresh start): the restarted race is the race the
  // first one was, whatever happened in it.
  void OpponentsSpawnStart();
  void RaceStarted();
  // The race scene's builder, before it builds anything: a fresh build forgets the previous level's start.
  static void SceneBuildStarts(bool quickRestart);
  // The key that asks for a quick restart; a gamepad's Back button presses it too.
  static constexpr KeyCode kQuickRestartKey = KeyCode::Backspace;

  void AddSecondaryMissionProgress(float val);
  void UpdateSecondaryMissionProgress(float val);
  void MinusSecondaryMissionProgress(float val);

  // Result sequence after a win: 1.7 s real, the Arcade stats panel, the result screen, an interstitial.
  Routine CallRewardScreen();
  // 4 s of scaled time after a loss, then the failure screen.
  Routine FailScreenDelay();

  void Update() override;
  void OnEnable() override;  // the race set-up starts here
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnEnvironmentLoaded(const InstantiateHandle& handle);
  void OnRaceLayoutLoaded(const InstantiateHandle& handle);
  void OnCarLoaded(const InstantiateHandle& handle);
  void OnWheelLoaded(const InstantiateHandle& handle);
  void ShowMissionValue(float value, bool wholeNumber);
  void OnSceneLoadFailed();
  bool LayoutIsPlayable(GameObject& layout, std::string& refused) const;
  void AssembleCar();
  void PlaceCarInScene(GameObject& car);
  void StopPlayerCarFeedback();
  void RecordReport(RaceOutcome outcome);
  void KeepBest();
  void LogEvent(const std::string& name) const;
  std::string LevelText() const;
  Mode_SO* CurrentMode() const;
  bool IsArcade() const;
  bool reportRecorded = false;
  bool raceReady = false;   // every asset is in and the start sequence has been created
  bool leaving = false;     // a quick restart has asked for the scene again
  bool quickStart = false;  // this scene was built by a quick restart
  inline static RaceStartLine startLine{};
  bool setUpFailed = false;
  long long setupStartFrame = 0;
  float racingTime = 0.0f;  // scaled seconds while the race ran, for the report
};

}  // namespace hl
