// The race scene while it runs and as it ends: the two ends of a race with their result sequences, the track
// events, the secondary mission, the HUD buttons and the way out of the scene.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkidMarks.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "progress/Mode_SO.h"
#include "race/BestRun.h"
#include "race/GameManager.h"
#include "race/PositionManager.h"
#include "race/RaceManager_QV.h"
#include "race_screens/CompleteUI.h"
#include "race_screens/GameplayUI.h"
#include "race_screens/PauseUI.h"
#include "race_screens/RaceRewards.h"
#include "services/AdsManager.h"
#include "services/AnalyicsManager.h"
#include "services/AudioManager_GP.h"
#include "services/Loading.h"
#include "services/NotificationUI.h"
#include "vehicles/CarController_QV.h"
#include "vehicles/PlayerInput.h"
#include "vehicles/VehicleAVFX.h"

namespace hl {

namespace {
constexpr float kRewardDelayReal = 1.7f;
constexpr float kStatsPanelSeconds = 2.0f;
constexpr float kFailScreenDelay = 4.0f;
constexpr float kSceneLoadDelay = 1.0f;

void Hide(GameObject* object) {
  if (object) object->SetActive(false);
}
void Hide(Component* component) {
  if (component) component->gameObject()->SetActive(false);
}
void ShowCanvas(Component* owner, bool visible) {
  if (!owner) return;
  if (Canvas* canvas = owner->GetComponent<Canvas>()) canvas->SetEnabled(visible);
}

// The general number format: 3 reads "3", 2.5 reads "2.5".
std::string General(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}
std::string WholeNumber(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", static_cast<double>(std::round(value)));
  return text;
}
}  // namespace

void GameManager::LogEvent(const std::string& name) const {
  if (AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam(name);
}

void GameManager::StopPlayerCarFeedback() {
  if (vfx_obj && vfx_obj->engineAudio) vfx_obj->engineAudio->SetMute(true);
  if (SkidmarksManager) SkidmarksManager->gameObject()->SetActive(false);
}

// The stars are those the result screen will give for this clock.
void GameManager::KeepBest() {
  if (!bestRun || !MyRace) return;
  const float time = RaceTimeTaken(*MyRace, Timer);
  const BestUpdate update = bestRun->RaceWon(time, StarsForTime(time, MyRace->Star3Target));
  report.best = {update.best.time > 0.0f, update.best.time, update.best.stars, update.newTime};
}

void GameManager::RecordReport(RaceOutcome outcome) {
  if (reportRecorded) return;
  reportRecorded = true;
  report.outcome = outcome;
  if (!report.best.known && bestRun && bestRun->HasBest()) {
    const LevelBest& best = bestRun->BestAtStart();
    report.best = {true, best.time, best.stars, false};
  }
  if (positionmanager) {
    report.place = positionmanager->PlayerPosition;
    report.cars = static_cast<int>(positionmanager->cars.size());
  }
  report.raceTime = racingTime;
  report.clock = std::max(Timer, 0.0f);  // as the HUD showed it: a count-down stops at nought
  report.totalAirTime = TotalAirTime;
  report.totalDrift = TotalDrift;
  report.totalStunts = TotalStunts;
  report.nitrousCollected = NitrousCollected;
  report.checkPointsAchieved = CheckPointsAchieved;
  report.secondaryMissionCurrent = SecondaryMissionCurrent;
  report.secondaryMissionComplete = isSecondaryMissionComplete;
  report.frames = static_cast<long long>(Time::frameCount()) - setupStartFrame;
  RaceReportLog::Record(report);
}

// Every end of a race funnels into one result: once the race is won or lost, later finishes and failures
// (a second elimination, the car and the race rules both ending it) are ignored.
void GameManager::FinishLineReached() {
  if (IsGameFailed || do_once) {
    Debug::LogWarning("GameManager: the race has already ended; this finish is ignored");
    return;
  }
  StopPlayerCarFeedback();
  ShowCanvas(Gameplay_obj, false);
  if (PlayerCar) PlayerCar->ResetWheelsRotation();
  if (Audio) Audio->PlayMainMenuMusic();
  IsGamePlayHalted = true;
  if (MyRace)
    for (Ref<GameObject>& enemy : MyRace->enemyList)
      if (enemy) Destroy(enemy.Get());
  // Only a win on the newest level moves the mode on; replaying an older level changes nothing.
  if (Mode_SO* mode = CurrentMode()) mode->RecordWin(globalManager->CurrentLevel);
  if (const Mode_SO* mode = CurrentMode()) LogEvent(mode->EventString + "complete_" + LevelText());
  KeepBest();
  RecordReport(RaceOutcome::Won);
  do_once = true;
  StartCoroutine(CallRewardScreen());
}

Routine GameManager::CallRewardScreen() {
  co_await WaitReal(kRewardDelayReal);
  const bool arcade = IsArcade();
  Canvas* stats = Complete_obj ? Complete_obj->Complete_Stats_Panel : nullptr;
  if (arcade) {
    if (stats) stats->SetEnabled(true);
    LogEvent("StatsPanel_" + LevelText());
    co_await Wait(kStatsPanelSeconds);
  }
  if (Complete_obj) Complete_obj->ShowCompleteUI(MyRace);
  if (arcade && stats) stats->SetEnabled(false);
  if (PlayerCar && PlayerCar->FinishEffect) Destroy(PlayerCar->FinishEffect.Get());
  if (AdsManager* ads = AdsManager::Instance)
    if (ads->IsInterstitialLoaded()) ads->ShowInterstitial(0);
}

void GameManager::FailGame() {
  if (IsGameFailed || do_once) {
    Debug::LogWarning("GameManager: the race has already ended; this failure is ignored");
    return;
  }
  IsGamePlayHalted = true;
  IsGameFailed = true;
  StopPlayerCarFeedback();
  if (Gameplay_obj) {
    Hide(Gameplay_obj->Controls);
    Hide(Gameplay_obj->PauseBtn);
    Hide(Gameplay_obj->QuickRestartBtn);
    Hide(Gameplay_obj->CamBtn);
    Hide(Gameplay_obj->TimerPanel);
  }
  Hide(Controls);
  if (Notification_obj) {
    const bool eliminated = MyRace && MyRace->isTimeElimination;
    Notification_obj->ShowGenaralNotification(eliminated ? "Level Fail! You are Eliminated" : "Level Fail",
                                              false);
  }
  if (PlayerCar) {
    if (Rigidbody* body = PlayerCar->GetComponent<Rigidbody>()) body->drag = 1.0f;
    PlayerCar->OpenFailCam();
  }
  if (const Mode_SO* mode = CurrentMode()) LogEvent(mode->EventString + "fail_" + LevelText());
  RecordReport(RaceOutcome::Lost);
  StartCoroutine(FailScreenDelay());
}

Routine GameManager::FailScreenDelay() {
  co_await Wait(kFailScreenDelay);
  if (PlayerCar)
    if (Rigidbody* body = PlayerCar->GetComponent<Rigidbody>()) body->SetIsKinematic(true);
  if (Audio) Audio->PlayMainMenuMusic();
  ShowCanvas(Gameplay_obj, false);
  if (Complete_obj) Complete_obj->ShowGameFailUI(MyRace);
}

void GameManager::InstantComplete() {
  if (Complete_obj) Complete_obj->ShowCompleteUI(MyRace);
}

void GameManager::LevelSkipped() {
  if (SkidmarksManager) SkidmarksManager->gameObject()->SetActive(false);
  if (const Mode_SO* mode = CurrentMode()) LogEvent(mode->EventString + LevelText() + "_C");
  if (Complete_obj) Complete_obj->Next_LC();
}

void GameManager::CheckPointReached() {
  const int k = CheckPointsAchieved;
  if (!MyRace || k >= static_cast<int>(MyRace->CheckPoints.size())) {
    Debug::LogError("GameManager: check point ", k + 1, " reached but the race layout '", ra.race.key,
                    "' has only ", MyRace ? MyRace->CheckPoints.size() : 0, " CheckPoints entries");
    return;
  }
  const int bonus = MyRace->CheckPoints[static_cast<std::size_t>(k)].TimeToAdd;
  Timer += static_cast<float>(bonus);
  MyRace->TimeRequired += bonus;
  CheckPointsAchieved = k + 1;
  if (Gameplay_obj && Gameplay_obj->CP_Left_Value)
    Gameplay_obj->CP_Left_Value->text = std::to_string(static_cast<int>(MyRace->CheckPoints.size()) - k - 1);
}

void GameManager::AddSingleEliminationTime(float timetoAdd) {
  Timer += timetoAdd;
  if (MyRace) MyRace->TimeRequired += static_cast<int>(timetoAdd);
  if (positionmanager) positionmanager->EliminatePlayer();
}

void GameManager::ParticleOnCarTop() {
  if (!WinParticleCarTop || !PlayerCar) return;
  Transform& particle = WinParticleCarTop->transform();
  particle.SetParent(&PlayerCar->transform(), false);
  particle.SetLocalPosition(Vec3::zero);
  particle.SetLocalRotation(Quat::identity);
  WinParticleCarTop->SetActive(true);
}

void GameManager::RainTriggered() {
  if (!RainIncluded) return;
  RainEnabled = !RainEnabled;
  if (RainParticle) RainParticle->gameObject()->SetActive(RainEnabled);
}

void GameManager::CoinPickup(const Vector3& pos, const Quaternion& rot) {
  if (CoinsPickupParticle) {
    CoinsPickupParticle->transform().SetPositionAndRotation(pos, rot);
    CoinsPickupParticle->Play(true);
  }
  if (Audio) Audio->PlayCoinPickup();
}

void GameManager::ToggleLeft(bool flag) {
  if (Input) Input->Left = flag;
}
void GameManager::ToggleRight(bool flag) {
  if (Input) Input->Right = flag;
}
void GameManager::StartAccelearation(bool flag) {
  if (Input) Input->Up = flag;
}
void GameManager::StartBrake(bool flag) {
  if (Input) Input->StartBrake(flag);
}
void GameManager::StartNOS() {
  if (Input) Input->Start_NOS();
}

void GameManager::RaceSetUpFailed(const std::string& why) {
  if (setUpFailed) return;
  setUpFailed = true;
  IsGamePlayHalted = true;
  Time::SetTimeScale(1.0f);  // the way back waits in scaled time
  Debug::LogError("the race cannot be set up: ", why);
  RaceReportLog::RecordSetUpFailure(why);
  if (Notification_obj) {
    // The loading screen still covers the scene: the pop-up goes above it.
    Canvas* popup = Notification_obj->GetComponent<Canvas>();
    if (popup && Loading_obj && Loading_obj->canvas)
      popup->sortingOrder = std::max(popup->sortingOrder, Loading_obj->canvas->sortingOrder + 1);
    Notification_obj->ShowGenaralNotification(kSetUpFailedText, false, kSetUpFailedSeconds);
  }
  if (globalManager) globalManager->userFlow = UserFlow::HomeBtn;
  if (Loading_obj) Loading_obj->StartLoadingScene(GameScenes::MainMenu, false, kSetUpFailedSeconds);
}

void GameManager::LoadingScene(GameScenes Scene, GP_State /*state*/, UserFlow flow, bool ShowInfo) {
  if (globalManager) globalManager->userFlow = flow;
  RecordReport(report.outcome);  // a race left through a screen before it ended is recorded unfinished
  if (!Loading_obj) return;
  Loading_obj->onLoadFailed.Remove(this, &GameManager::OnSceneLoadFailed);
  Loading_obj->onLoadFailed.Add(this, &GameManager::OnSceneLoadFailed);
  Loading_obj->StartLoadingScene(Scene, ShowInfo, kSceneLoadDelay);
}

// The loading screen has come down and said so; the screen the player left from takes them back.
void GameManager::OnSceneLoadFailed() {
  if (Loading_obj) Loading_obj->onLoadFailed.Remove(this, &GameManager::OnSceneLoadFailed);
  if (Pause_obj) Pause_obj->StayAfterFailedLoad();
  if (Complete_obj) Complete_obj->StayAfterFailedLoad();
}

// Between the finish and its result screen (or a failure and its screen) the race is still being paid
// for; a restart there would lose the reward, so it waits for the screen.
bool GameManager::CanQuickRestart() const {
  if (!globalManager || !raceReady || leaving || state == GP_State::Pause) return false;
  if (Time::timeScale() <= 0.0f) return false;  // an ad or a waiting tutorial covers the race
  if (Loading_obj && Loading_obj->IsLoadingScene()) return false;
  const bool ended = do_once || IsGameFailed;
  return !ended || state == GP_State::Complete || state == GP_State::Fail;
}

void GameManager::SceneBuildStarts(bool quickRestart) {
  if (quickRestart) return;
  startLine.spawnRecorded = false;
  startLine.recorded = false;
}

void GameManager::OpponentsSpawnStart() {
  if (quickStart && startLine.spawnRecorded) {
    Random::SetState(startLine.spawnRandom);
    return;
  }
  startLine.spawnRecorded = true;
  startLine.spawnRandom = Random::GetState();
}

// The start sequence is long on a fresh start and short after a quick restart, and the car floats through
// it, settling all the while: what differs at the line is put back as the first start left it, and the
// physics starts over from there on every start, so that what came before leaves nothing behind in it.
void GameManager::RaceStarted() {
  Physics::RestartSimulation();
  Engine* engine = Engine::Current();
  CarController_QV* car = PlayerCar.Get();
  if (quickStart && startLine.recorded) {
    Random::SetState(startLine.random);
    if (engine) engine->SetFixedStepPhase(startLine.fixedStepPhase);
    if (car) car->RestoreStartLine(startLine.car);
    return;
  }
  startLine.recorded = true;
  startLine.random = Random::GetState();
  if (engine) {
    startLine.fixedStepPhase = engine->fixedStepPhase();
    engine->SetFixedStepPhase(startLine.fixedStepPhase);  // the step clock as the restart will set it
  }
  if (car) startLine.car = car->SaveStartLine();
}

bool GameManager::QuickRestart() {
  if (!CanQuickRestart()) return false;
  leaving = true;
  LogEvent("G_QuickRestart_" + LevelText());
  RecordReport(report.outcome);  // an unfinished race is recorded as such, like any race left early
  Time::SetTimeScale(1.0f);
  globalManager->userFlow = UserFlow::restart;
  globalManager->quickRestart = true;
  SceneManager::LoadScene(static_cast<int>(GameScenes::GamePlay));
  return true;
}

void GameManager::ShowMissionValue(float value, bool wholeNumber) {
  if (!Gameplay_obj || !Gameplay_obj->SecondaryMission_CurrentVal) return;
  Gameplay_obj->SecondaryMission_CurrentVal->text = wholeNumber ? WholeNumber(value) : General(value);
}

void GameManager::AddSecondaryMissionProgress(float val) {
  if (SecondaryMissionCurrent >= SecondaryMissionTarget) return;
  SecondaryMissionCurrent += val;
  ShowMissionValue(SecondaryMissionCurrent, false);
}

void GameManager::UpdateSecondaryMissionProgress(float val) {
  if (isSecondaryMissionComplete) return;
  if (SecondaryMissionCurrent >= SecondaryMissionTarget) isSecondaryMissionComplete = true;
  SecondaryMissionCurrent = val;
  ShowMissionValue(SecondaryMissionCurrent, true);
}

void GameManager::MinusSecondaryMissionProgress(float val) {
  if (SecondaryMissionCurrent <= 0.0f) return;
  SecondaryMissionCurrent -= val;
  ShowMissionValue(SecondaryMissionCurrent, false);
}

}  // namespace hl
