#pragma once
// Drives the player's car along the track for bots, the headless runner and --autopilot. It only presses
// the player's buttons (Left, Right, Up, Down on PlayerInput, and the nitro), exactly as a finger on the HUD
// would, so everything downstream of the controls is the same code a player exercises. It steers towards
// the car's current node (its PathController), brakes into sharp turns, fires the nitro on straights, and
// backs out when it is stuck; in the air it holds the wheel straight on the throttle for the landing, and
// after a respawn it follows the nodes back to the current one.
#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"

namespace hl {

class CarController_QV;
class PathController;
class PlayerInput;
class PositionManager;
class Transform;

class PathAutopilot : public Component {
 public:
  // Set from the command line; GameManager adds an autopilot to the player's car when the car has loaded.
  inline static bool Enabled = false;

  PlayerInput* input = nullptr;
  PathController* path = nullptr;
  CarController_QV* car = nullptr;
  float steerDeadZone = 5.0f;     // degrees off the node's bearing that need no steering
  float brakeAngle = 60.0f;       // degrees off the bearing above which it brakes (above brakeSpeed)
  float brakeSpeed = 60.0f;       // car speed units
  float nosStraightAngle = 8.0f;  // fires the nitro when this well lined up with gauge left
  bool useNos = true;

  void Start() override;
  // Sets the buttons from the car's bearing to its node. PlayerInput may read them this frame or the next,
  // as it would a finger's.
  void Update() override;

 private:
  // The node after `target`, or `current` (its position) when there is none.
  Vector3 NodeAfter(const Transform& target, const Vector3& current) const;
  // The node to drive for: the car's current node, or after a respawn the nodes leading back to it.
  const Transform& NextNodeOnTheWay(const Vector3& position);
  PositionManager* Positions() const;
  // In the air: nothing the buttons do reaches the road, so they are set for the landing.
  void FlyStraight();
  // True while it backs the car out of a spot where full throttle makes no headway (pinned against a wall
  // or by an opponent that keeps pushing), as a driver would.
  bool BackingOut();

  float stuckTime = 0.0f;
  float reverseTime = 0.0f;
  int catchUpIndex = -1;  // the node driven for while catching up with the current one, or -1
  Vector3 lastPosition{0.0f};
  bool havePosition = false;
};

}  // namespace hl
