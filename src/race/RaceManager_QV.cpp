// One race's rules: placing the player, the node list, opponents spawned one at a time, and the race clock
// with its low-time warning, time-out and elimination rounds.
#include "race/RaceManager_QV.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "cameras/CarCameraScript.h"
#include "platform/assets/Assets.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "progress/Mode_SO.h"
#include "race/EnvironmentInfo.h"
#include "race/GameManager.h"
#include "race/Node.h"
#include "race/PathController.h"
#include "race/PositionManager.h"
#include "race_screens/GameplayUI.h"
#include "services/NotificationUI.h"
#include "vehicles/CarController_QV.h"

namespace hl {

namespace {
constexpr float kLowTime = 5.0f;
constexpr float kPulseScale = 1.2f;
// Keep this in step with kPulseLoops and kLowTime: 20 loops of 0.25 s fill the 5 s of the warning.
// Changing one alone makes the pulse end early or run on.
constexpr float kPulseSeconds = 0.25f;
constexpr int kPulseLoops = 20;  // 5 s of pulsing
constexpr float kLowTimeSecScale = 1.4f;
constexpr float kPulseEndSeconds = 0.5f;

// A missing global manager or mode counts as not arcade, so Initialize then takes its nodes from
// RacePaths.
bool InArcade(const GameManager& gm) {
  return gm.globalManager && gm.globalManager->CurrentMode &&
         gm.globalManager->CurrentMode->Type == ModeType::Arcade;
}
void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

// Runs in a fixed order: node list, player's place, clock and HUD, then opponents. Spawning comes
// last because it starts a chain of loads that relies on the nodes, the spawn points and the reset
// counters. Each failed check returns before that chain begins.
void RaceManager_QV::Initialize(CarController_QV* car) {
  isLowSpeed = false;
  GM = GameManager::Instance;
  if (!GM || !car || !GM->positionmanager) {
    Debug::LogError("RaceManager_QV '", gameObject()->name, "': no race scene or car to set up");
    return;
  }
  pathController = car->GetComponent<PathController>();
  PositionManager& PM = *GM->positionmanager;
  // LastPathIndex is exclusive: 3 and 8 give five nodes, 3 to 7. That is why the check below lets
  // it equal the size of the environment's list.
  totalNodes = LastPathIndex - FirstPathIndex;
  Transform* firstNode = nullptr;
  if (InArcade(*GM)) {
    const EnvironmentInfo* env = GM->Environment;
    if (!env || FirstPathIndex < 0 || totalNodes <= 0 ||
        LastPathIndex > static_cast<int>(env->nodes.size())) {
      return GM->RaceSetUpFailed(Debug::Join("RaceManager_QV '", gameObject()->name, "': nodes ",
                                             FirstPathIndex, "..", LastPathIndex,
                                             " are not in the arcade environment"));
    }
    PM.Nodes.assign(static_cast<std::size_t>(totalNodes), nullptr);
    for (int i = 0; i < totalNodes; ++i) {
      Node* node = env->nodes[static_cast<std::size_t>(FirstPathIndex + i)];
      // Nodes are renumbered from zero for this race: with FirstPathIndex 3, environment node 5
      // gets index 2, the same as its slot in PM.Nodes.
      node->index = i;
      PM.Nodes[static_cast<std::size_t>(i)] = &node->transform();
      node->gameObject()->SetActive(true);
    }
    firstNode = PM.Nodes[0];
  } else {
    if (RacePaths.empty() || RacePaths[0].nodes.empty()) {
      return GM->RaceSetUpFailed(
          Debug::Join("RaceManager_QV '", gameObject()->name, "': RacePaths[0] has no nodes"));
    }
    PM.Nodes = RacePaths[0].nodes;
    firstNode = RacePaths[0].nodes[0];
  }
  // SpawnPoints[0] is read without a check from here on, for the player, the camera rig and each
  // car's StartPoint, so an empty list has to stop the set-up here.
  if (SpawnPoints.empty()) {
    return GM->RaceSetUpFailed(Debug::Join("RaceManager_QV '", gameObject()->name, "': no SpawnPoints"));
  }
  if (pathController) {
    pathController->CurrentNode = firstNode;
    pathController->StartPoint = SpawnPoints[0];
  }
  car->transform().SetPositionAndRotation(SpawnPoints[0]->position(), SpawnPoints[0]->rotation());

  GameplayUI* hud = GM->Gameplay_obj;
  if (hud) SetShown(hud->TimerPanel, true);
  isForwardTimer = winFactor == WinFactor::FinishingFirst;
  if (isReverseTimer) GM->Timer = static_cast<float>(TimeRequired);
  if (isForwardTimer) GM->Timer = 0.0f;
  if (isCheckPoints && hud) {
    SetShown(hud->CP_Left_Panel, true);
    if (hud->CP_Left_Value) hud->CP_Left_Value->text = std::to_string(CheckPoints.size());
  }
  if (hud) SetShown(hud->ProgressBar, !isTimeElimination);
  // Kept equal to the visibility of the progress bar, so PositionManager skips the progress figure
  // in elimination races.
  PM.showProgress = !isTimeElimination;

  // OnTimeOut adds one before it reads a round, so -1 makes the first time-out use round 0.
  eliminationIndex = -1;
  EnemiesToSpawn = static_cast<int>(Opponents.size());
  // Sized in advance with empty references, so OnEnemyLoaded can store opponent k straight into
  // slot k.
  enemyList.assign(Opponents.size(), Ref<GameObject>{});
  spawnedenemies = 0;
  GM->OpponentsSpawnStart();
  SpawnEnemies();
}

// One step of a loop spread over asynchronous loads. It requests the opponent numbered
// spawnedenemies; OnEnemyLoaded registers that car, raises the count and calls this again. Having
// one load under way at a time keeps the standings in the order of Opponents.
void RaceManager_QV::SpawnEnemies() {
  if (!GM) return;
  // This also holds on the first call when there are no opponents, so such a race goes straight to
  // the finishing steps.
  if (spawnedenemies == EnemiesToSpawn) {
    if (GM->positionmanager && GM->positionmanager->TotalCarsText)
      GM->positionmanager->TotalCarsText->text = std::to_string(Opponents.size() + 1);
    if (CarCameraScript* rig = GM->_camera_Parent) {
      // The rig is moved to the player's spawn point first, so that CamStart runs from there.
      rig->transform().SetPositionAndRotation(SpawnPoints[0]->position(), SpawnPoints[0]->rotation());
      rig->CamStart();
    }
    GM->AllEnemiesSpawned();
    return;
  }
  const std::size_t k = static_cast<std::size_t>(spawnedenemies);
  // Point 0 belongs to the player, so opponent k needs point k + 1. Three points serve opponents 0
  // and 1; for k = 2 the test is 3 >= 3 and the set-up fails.
  if (k + 1 >= SpawnPoints.size() || !GM->Environment) {
    return GM->RaceSetUpFailed(
        Debug::Join("RaceManager_QV '", gameObject()->name, "': opponent ", k + 1,
                    GM->Environment ? " has no spawn point" : " needs the arcade environment's nodes"));
  }
  const Transform& spawn = *SpawnPoints[k + 1];
  Assets::InstantiateAsync(Opponents[k].Car, nullptr, spawn.position(), spawn.rotation())
      .Completed()
      .Add(this, &RaceManager_QV::OnEnemyLoaded);
}

// The count has not moved since the request, so spawnedenemies still names the opponent that this
// handle belongs to.
void RaceManager_QV::OnEnemyLoaded(const InstantiateHandle& handle) {
  const std::size_t k = static_cast<std::size_t>(spawnedenemies);
  GameObject* enemy = handle.Result();
  PathController* path = enemy ? enemy->GetComponent<PathController>() : nullptr;
  if (!path) {
    // A car without a PathController cannot be ranked. It is in none of the lists yet, so
    // releasing the instance is all the clean-up needed here.
    if (enemy) Assets::ReleaseInstance(enemy);
    return GM->RaceSetUpFailed(
        Debug::Join("RaceManager_QV '", gameObject()->name, "': opponent car '", Opponents[k].Car.key, "' ",
                    enemy ? "has no PathController" : "did not load: ", handle.Error()));
  }
  PositionManager& PM = *GM->positionmanager;
  // Slot 0 in the standings is the player's, so opponent 0 takes slot 1.
  path->IndexInPM = spawnedenemies + 1;
  path->CurrentNode = &GM->Environment->nodes[static_cast<std::size_t>(FirstPathIndex)]->transform();
  path->StartPoint = SpawnPoints[0];
  // These three lists must grow together: PositionManager erases the same index from each when a
  // car leaves the race.
  PM.cars.push_back(path);
  PM.positions.push_back(spawnedenemies + 1);
  PM.Names.push_back(Opponents[k].PlayerName);
  enemyList[k] = enemy;
  pathController = path;
  // Must come before the call below, or SpawnEnemies would request the same opponent again.
  ++spawnedenemies;
  SpawnEnemies();
}

void RaceManager_QV::TimeUp() {
  if (GM) GM->FailGame();
}

// The clock moves first, so the warning and the time-out both judge this frame's time. While play
// is halted the clock stands still and no time-out fires, but the warning is still updated.
void RaceManager_QV::LateUpdate() {
  if (!GM) return;
  if (isReverseTimer && !GM->IsGamePlayHalted) {
    GM->Timer -= Time::deltaTime();
    ShowClock();
  }
  if (isForwardTimer && !GM->IsGamePlayHalted) {
    GM->Timer += Time::deltaTime();
    ShowClock();
  }
  UpdateLowTimeWarning();
  // The test is strictly below zero, so a clock at exactly 0 has not yet run out.
  if (GM->Timer < 0.0f && !GM->IsGamePlayHalted) OnTimeOut();
}

void RaceManager_QV::ShowClock() {
  GameplayUI* hud = GM->Gameplay_obj;
  // A count-down that runs out goes below zero for the frame that ends the race; the player's clock stops at
  // nought.
  const float shown = std::max(GM->Timer, 0.0f);
  // min keeps its fraction and is floored for display, while sec holds the rest. At 125.5 s, min
  // is about 2.09 and shows 2, and sec is 5.5 and shows 5.50.
  min = shown / 60.0f;
  sec = std::fmod(shown, 60.0f);
  if (!hud) return;
  char text[32];
  if (hud->Min) {
    std::snprintf(text, sizeof text, "%d", static_cast<int>(std::floor(min)));
    hud->Min->text = text;
  }
  if (hud->Sec) {
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(sec));
    hud->Sec->text = text;
  }
}

// Acts when the clock crosses kLowTime, not on each frame below it: going from 5.01 to 4.99 turns
// the warning on, and time added later turns it off. Without the early return the pulse would
// restart every frame.
void RaceManager_QV::UpdateLowTimeWarning() {
  GameplayUI* hud = GM->Gameplay_obj;
  const bool low = GM->Timer < kLowTime;
  if (low == isLowSpeed) return;
  isLowSpeed = low;
  if (!hud) return;
  const Color colour = low ? Colors::Yellow : Colors::White;
  if (hud->Min) hud->Min->color = colour;
  if (hud->Sec) {
    hud->Sec->color = colour;
    const float scale = low ? kLowTimeSecScale : 1.0f;
    hud->Sec->transform().SetLocalScale({scale, scale, scale});
  }
  if (!hud->TimerPanel) return;
  Transform& panel = hud->TimerPanel->transform();
  // The old pulse has to end before another scale tween starts, or both would drive the panel's
  // scale at once.
  lowTimePulse.Kill();
  if (low)
    lowTimePulse = Tweens::Scale(panel, kPulseScale, kPulseSeconds).SetLoops(kPulseLoops, LoopType::Yoyo);
  else
    Tweens::Scale(panel, 1.0f, kPulseEndSeconds);
}

// With eliminationTimes of 30 and 20, the first time-out adds 30, the second adds 20, and the
// third finds no round left and wins the race. Without elimination, the first time-out fails it.
void RaceManager_QV::OnTimeOut() {
  if (!isTimeElimination) {
    GM->FailGame();
    return;
  }
  ++eliminationIndex;
  if (eliminationIndex < static_cast<int>(eliminationTimes.size())) {
    GM->AddSingleEliminationTime(
        static_cast<float>(eliminationTimes[static_cast<std::size_t>(eliminationIndex)]));
    return;
  }
  // Every round has been survived: the player has outlasted the field.
  GM->ParticleOnCarTop();
  if (GM->Notification_obj)
    GM->Notification_obj->ShowGenaralNotification("You Won! You Eliminated all Opponents", true, 2.0f);
  GM->FinishLineReached();
}

}  // namespace hl
