#pragma once
// Rides on the player's car. It compares the car's heading with the direction of the last node passed,
// shows the wrong-way sign after a second of driving the wrong way, and after three seconds puts the car back
// on the track at the last node it may respawn at. The car also asks it to respawn on a revive trigger and
// when it is stuck.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace hl {

class GameObject;
class PathController;
class PositionManager;
class Transform;

class WrongTurnAlert : public Component {
 public:
  GameObject* wrongway = nullptr;  // the HUD's indicator
  PositionManager* PM = nullptr;
  PathController* waypointsContainer = nullptr;  // the car's own when not set
  Transform* PointForRespawn = nullptr;
  Transform* PointForWrongway = nullptr;  // its forward is the right way
  bool isWrongWay = false;
  float waitTime = 0.0f;

  void RespawnCar();
  Routine ResapawnCar_Delay();

  void Start() override;
  void Update() override;

 private:
  bool respawnPending = false;
};

}  // namespace hl
