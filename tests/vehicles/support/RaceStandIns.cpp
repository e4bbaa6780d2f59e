// Test-only definitions of the race side's classes the cars call, for a tree in which the race's own
// definitions have not landed yet. Each block compiles only while the real source file is missing, so once
// race/, cameras/, services/ and race_screens/ bring theirs, the tests link against the real ones and these
// disappear by themselves. They do what the race side does to the fields the car tests look at, and nothing
// else.
#if !__has_include("race/GameManager.cpp")
#include "platform/core/GameObject.h"
#include "race/GameManager.h"
#include "vehicles/CarController_QV.h"
#include "vehicles/PlayerInput.h"

namespace hl {
// Gives the linker bodies for the race manager, path, respawn, standings, camera, audio and screen
// methods, many of them empty. Results are left in fields of the object called, where a test can
// read them: the race manager records its car, halt, failure, checkpoints, rain and mission
// progress, and the standings keep their lists in step when a car is removed. Respawning is the
// one action that takes time, through a coroutine started on the component itself.
void GameManager::InitializeRace() {}
void GameManager::StartLoadingWheel(int) {}
void GameManager::StartLoadingDecal(int) {}
void GameManager::StartLoadingSuspension(int) {}
void GameManager::StartLoadingWhetherWrapOrPaint() {}
void GameManager::UnloadPreviousCar() {}
void GameManager::UnloadPreviousWheel() {}
void GameManager::AllEnemiesSpawned() {}
// Car and input are replaced together, so a null car clears both and Input cannot keep pointing at
// the previous car's controls.
void GameManager::GetCarReference(CarController_QV* car) {
  PlayerCar = car;
  Input = car ? car->GetComponent<PlayerInput>() : nullptr;
}
void GameManager::Skip_Start_Cinamatics() {}
void GameManager::FinishLineReached() { IsGamePlayHalted = true; }
// Finishing and failing both halt the game. Only IsGameFailed tells them apart.
void GameManager::FailGame() {
  IsGameFailed = true;
  IsGamePlayHalted = true;
}
void GameManager::InstantComplete() {}
void GameManager::LevelSkipped() {}
void GameManager::CheckPointReached() { CheckPointsAchieved += 1; }
void GameManager::AddSingleEliminationTime(float) {}
void GameManager::ParticleOnCarTop() {}
// Each call flips the rain, so a second trigger turns it off again. Without RainIncluded the state
// stays as it was.
void GameManager::RainTriggered() {
  if (RainIncluded) RainEnabled = !RainEnabled;
}
void GameManager::CoinPickup(const Vector3&, const Quaternion&) {}
void GameManager::ToggleLeft(bool) {}
void GameManager::ToggleRight(bool) {}
void GameManager::StartAccelearation(bool) {}
void GameManager::StartBrake(bool) {}
void GameManager::StartNOS() {}
void GameManager::LoadingScene(GameScenes, GP_State, UserFlow, bool) {}
void GameManager::AddSecondaryMissionProgress(float val) {
  // The target is compared before adding, so the last step may pass it: at 9 of 10, adding 3 gives
  // 12, and later calls add nothing.
  if (SecondaryMissionCurrent < SecondaryMissionTarget) SecondaryMissionCurrent += val;
}
void GameManager::UpdateSecondaryMissionProgress(float) {}
void GameManager::MinusSecondaryMissionProgress(float) {}
// The co_return makes this a coroutine that ends without waiting, so whoever runs it continues at
// once.
Routine GameManager::CallRewardScreen() { co_return; }
Routine GameManager::FailScreenDelay() { co_return; }
void GameManager::OnEnable() { Instance = this; }
void GameManager::OnDisable() {
  // Clears the pointer only if it is its own, so disabling an older manager does not unset a newer
  // one that has taken over.
  if (Instance == this) Instance = nullptr;
}
void GameManager::OnDestroy() {}
void GameManager::OnEnvironmentLoaded(const InstantiateHandle&) {}
void GameManager::OnRaceLayoutLoaded(const InstantiateHandle&) {}
void GameManager::OnCarLoaded(const InstantiateHandle&) {}
void GameManager::OnWheelLoaded(const InstantiateHandle&) {}
void GameManager::ShowMissionValue(float, bool) {}
}  // namespace hl
#endif

#if !__has_include("race/PathController.cpp")
#include "race/PathController.h"
namespace hl {
// Progress is zero for any three points, so standings cannot be told apart by it.
float PathController::GetFractionOfPathCovered(const Vector3&, const Vector3&, const Vector3&) const {
  return 0.0f;
}
void PathController::Start() {}
void PathController::LateUpdate() {}
}  // namespace hl
#endif

#if !__has_include("race/WrongTurnAlert.cpp")
#include "platform/core/GameObject.h"
#include "race/WrongTurnAlert.h"
namespace hl {
// Returns before the car has moved. The move comes from the coroutine after its wait.
void WrongTurnAlert::RespawnCar() { StartCoroutine(ResapawnCar_Delay()); }
Routine WrongTurnAlert::ResapawnCar_Delay() {
  // At the fixture's 0.02 s a frame this is about 15 frames, which a test must run before looking
  // at the position.
  co_await Wait(0.3f);
  // The point is read after the wait, so one set in the meantime is used. With none, the car stays
  // where it is.
  if (PointForRespawn)
    transform().SetPositionAndRotation(PointForRespawn->position(), PointForRespawn->rotation());
}
void WrongTurnAlert::Start() {}
void WrongTurnAlert::Update() {}
}  // namespace hl
#endif

#if !__has_include("race/PositionManager.cpp")
#include "platform/core/GameObject.h"
#include "race/PathController.h"
#include "race/PositionManager.h"
namespace hl {
void PositionManager::EliminatePlayer() {}
void PositionManager::DestroyEnemy(int indexToRemove) {
  // Index 0 is refused along with those out of range: with three cars, only 1 and 2 can be
  // removed.
  if (indexToRemove <= 0 || indexToRemove >= static_cast<int>(cars.size())) return;
  // This has to come before RemoveCar, after which the same index means the next car or lies past
  // the end.
  cars[indexToRemove]->gameObject()->SetActive(false);
  RemoveCar(indexToRemove);
}
std::string PositionManager::Ordinal(int place) { return std::to_string(place); }
void PositionManager::LateUpdate() {}
// Does not check the index against cars, so the caller must. Names and positions may be shorter
// than cars, and each loses an entry only if it has one there.
void PositionManager::RemoveCar(int index) {
  cars.erase(cars.begin() + index);
  if (index < static_cast<int>(Names.size())) Names.erase(Names.begin() + index);
  if (index < static_cast<int>(positions.size())) positions.erase(positions.begin() + index);
  // Cars behind the gap move up one place, so their stored indices are rewritten: after removing 1
  // from four cars, the old 2 and 3 become 1 and 2.
  for (int i = 0; i < static_cast<int>(cars.size()); ++i) cars[i]->IndexInPM = i;
}
}  // namespace hl
#endif

#if !__has_include("race/RaceManager_QV.cpp")
#include "race/RaceManager_QV.h"
namespace hl {
// With these bodies empty, no opponents appear and no time limit runs out, so a car test is not
// ended by the race.
void RaceManager_QV::Initialize(CarController_QV*) {}
void RaceManager_QV::SpawnEnemies() {}
void RaceManager_QV::TimeUp() {}
void RaceManager_QV::LateUpdate() {}
void RaceManager_QV::OnEnemyLoaded(const InstantiateHandle&) {}
void RaceManager_QV::ShowClock() {}
void RaceManager_QV::UpdateLowTimeWarning() {}
void RaceManager_QV::OnTimeOut() {}
}  // namespace hl
#endif

#if !__has_include("cameras/CarCameraScript.cpp")
#include "cameras/CarCameraScript.h"
namespace hl {
void CarCameraScript::CamStart() {}
void CarCameraScript::SetNOSDistance(float, float, float, float) {}
void CarCameraScript::BackCamera_Relesed() {}
}  // namespace hl
#endif

#if !__has_include("cameras/CinameticEvents_SO.cpp")
#include "cameras/CinameticEvents_SO.h"
namespace hl {
// Unlike the empty bodies around it, this one passes the call on, so listeners on the event still
// hear it.
void CinameticEvents_SO::OnRaiseCinematicCamera_Event() { cinematicCameraEvent.Invoke(); }
}  // namespace hl
#endif

#if !__has_include("services/AudioManager_GP.cpp")
#include "services/AudioManager_GP.h"
namespace hl {
void AudioManager_GP::PlayCoinPickup() {}
void AudioManager_GP::PlayFinishSound() {}
void AudioManager_GP::PlayCheckpointSound() {}
void AudioManager_GP::PlayMainMenuMusic() {}
void AudioManager_GP::PlayStartSkidSound() {}
void AudioManager_GP::PlayNOSStart(float) {}
void AudioManager_GP::PlayNOSEnd() {}
}  // namespace hl
#endif

#if !__has_include("race_screens/GameplayUI.cpp")
#include "race_screens/GameplayUI.h"
namespace hl {
void GameplayUI::AllAssetsSpawned(const Race&) {}
void GameplayUI::StartGame() {}
void GameplayUI::Skip_Start_Cinematics() {}
void GameplayUI::StartAccelerating() {}
}  // namespace hl
#endif
