#pragma once
// The rules of one race, carried by every race layout. Its settings say which part of the track is driven,
// where the cars start, who the opponents are, whether a clock counts up or down and from what time, whether
// check points add time, whether the last car is eliminated each time the clock runs out, and whether only a
// podium finish counts. At load it places the player's car, gives the standings the track's nodes and spawns
// the opponents strictly one after another; while the race runs it drives the clock on the HUD, pulses it in
// the last five seconds and ends the race when it runs out.
#include <cstdint>
#include <vector>

#include "platform/assets/AssetSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenHandle.h"
#include "progress/ModeEnums.h"
#include "progress/Race.h"
#include "race/CheckPoint.h"
#include "race/Paths.h"

namespace hl {

class CarController_QV;
class GameManager;
class GameObject;
class PathController;
class Transform;

class RaceManager_QV : public Component {
 public:
  // Authored with the race layout.
  WinFactor winFactor = WinFactor::Timer;
  std::vector<Paths> RacePaths;         // stunt tracks: the first one is driven
  std::vector<Transform*> SpawnPoints;  // 0: the player (and first respawn point); k + 1: opponent k
  std::vector<Opponent> Opponents;      // in spawn order
  int FirstPathIndex = 0;               // arcade tracks drive environment nodes First..Last-1
  int LastPathIndex = 0;
  bool isReverseTimer = false;
  bool isForwardTimer = false;  // recomputed from winFactor at load
  int TimeRequired = 0;         // seconds; check points and elimination rounds raise it
  int Star3Target = 0;          // seconds for three stars
  bool isCheckPoints = false;
  std::vector<CheckPoint> CheckPoints;
  bool isTimeElimination = false;
  std::vector<int> eliminationTimes;  // seconds added at each round, in order
  Transform* EndWall = nullptr;       // where the cars head after the last node
  // A fingerprint of what the layout was built from, set by its builder: a ghost recorded on another
  // version of the layout does not fit this one. 0 when unknown.
  std::uint64_t layoutHash = 0;

  // Run time.
  std::vector<Ref<GameObject>> enemyList;
  PathController* pathController = nullptr;
  GameManager* GM = nullptr;
  float min = 0.0f;
  float sec = 0.0f;
  int EnemiesToSpawn = 0;
  int spawnedenemies = 0;
  int totalNodes = 0;
  int eliminationIndex = -1;
  bool isLowSpeed = false;  // the low-time warning is showing

  void Initialize(CarController_QV* car);
  void SpawnEnemies();
  void TimeUp();

  void LateUpdate() override;  // the race clock

 private:
  void OnEnemyLoaded(const InstantiateHandle& handle);
  void ShowClock();
  void UpdateLowTimeWarning();
  void OnTimeOut();
  TweenHandle lowTimePulse;
};

}  // namespace hl
