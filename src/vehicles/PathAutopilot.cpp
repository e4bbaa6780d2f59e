#include "vehicles/PathAutopilot.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "race/GameManager.h"
#include "race/PathController.h"
#include "race/PositionManager.h"
#include "vehicles/CarController_QV.h"
#include "vehicles/PlayerInput.h"

namespace hl {

namespace {
// How far ahead (s) the heading error is predicted from the yaw rate: the steering builds up and dies down
// over a few frames, so steering on the present error alone swings past the line.
constexpr float kSteerLead = 0.25f;
// Within this distance of a node the aim slides towards the node after it, so the car enters the turn
// early instead of overshooting the node and coming back.
constexpr float kLookAheadDistance = 25.0f;
constexpr float kLookAheadShare = 0.4f;
// Corners: the car turns at roughly Turn / 2 rad/s. A turn of the path sharper than kSharpTurn degrees is
// spread over the leg that follows it, so the bend's radius is about that leg's length over the angle; the
// car takes it at kCornerMargin of the speed that turns at full lock on that radius, and never tighter than
// kTightestRadius (a hairpin whose next node sits just past the corner). Braking starts kBrakeMargin metres
// before the braking distance at kBrakeDeceleration m/s^2.
constexpr float kSharpTurn = 35.0f;
constexpr float kCornerMargin = 0.7f;
constexpr float kTightestRadius = 15.0f;
constexpr float kBrakeDeceleration = 25.0f;
constexpr float kBrakeMargin = 8.0f;
// The nitro is lit with this much clear road ahead (to the node, and on through it when the turn there is
// gentle) and at least this much in the gauge: a part-filled gauge still buys a few metres on a straight.
constexpr float kNosClearDistance = 60.0f;
constexpr float kNosMinimumGauge = 0.25f;
// Slower than this (speed units) for kStuckSeconds of racing counts as stuck; it then holds the brake, which
// reverses the car once it stands, for kBackOutSeconds.
constexpr float kStuckSpeed = 5.0f;
constexpr float kStuckSeconds = 1.5f;
constexpr float kBackOutSeconds = 2.0f;
// Farther than a car moves in one frame: the car was put back.
constexpr float kRespawnJump = 15.0f;
// A node behind the car and closer than this has been driven past.
constexpr float kCatchUpPassDistance = 25.0f;

float HeadingError(const Transform& car, const Vector3& target) {
  const Vector3 local = car.InverseTransformPoint(target);
  return std::atan2(local.x, local.z) * Mathf::Rad2Deg;
}

// The angle between two legs of the path as seen on the road at the node: a loop or a crest bends the path
// about the road's sideways axis, which is no corner to brake for.
float TurnOnRoad(Vector3 a, Vector3 b, const Vector3& roadUp) {
  a = Vec3::ProjectOnPlane(a, roadUp);
  b = Vec3::ProjectOnPlane(b, roadUp);
  if (glm::dot(a, a) < 1e-6f || glm::dot(b, b) < 1e-6f) return 0.0f;
  return Vec3::Angle(a, b);
}
}  // namespace

void PathAutopilot::Start() {
  if (!input) input = GetComponent<PlayerInput>();
  if (!path) path = GetComponent<PathController>();
  if (!car) car = GetComponent<CarController_QV>();
}

void PathAutopilot::Update() {
  if (!input || !path || !car || !path->CurrentNode) {
    if (input) {
      input->Left = input->Right = false;
      input->ToogleUp(false);
    }
    return;
  }
  const Transform& me = transform();
  const Vector3 position = me.position();
  const Transform& target = NextNodeOnTheWay(position);
  if (!car->isOnGround) return FlyStraight();
  const Vector3 node = target.position();
  const Vector3 after = NodeAfter(target, node);
  const float toNode = Vec3::Distance(position, node);

  // Aim: the node, sliding towards the one after it on the way in.
  float slide = 0.0f;
  if (after != node) slide = kLookAheadShare * Mathf::Clamp01(1.0f - toNode / kLookAheadDistance);
  const Vector3 aim = Vec3::Lerp(node, after, slide);

  float error = HeadingError(me, aim);
  // The turn rate about the car's own up: on a wall or upside down in a loop that is not the world's.
  const float yawRate =
      car->rigidBody ? glm::dot(car->rigidBody->angularVelocity(), me.up()) * Mathf::Rad2Deg : 0.0f;
  const float predicted = error - yawRate * kSteerLead;
  input->Left = predicted < -steerDeadZone;
  input->Right = predicted > steerDeadZone;

  if (BackingOut()) return;

  // Brake for what is coming: a sharp turn at the node within braking distance, or a target far off the nose.
  const float speedUnits = car->speed;
  const float velocity = speedUnits * 0.5f;
  const float turnAtNode = after != node ? TurnOnRoad(node - position, after - node, target.up()) : 0.0f;
  const float turnRate = std::max(input->TurnAngleMultiplier * 0.5f, 0.5f);
  const float leg = Vec3::Distance(node, after);
  const float radius = std::max(leg / std::max(turnAtNode * Mathf::Deg2Rad, 1e-3f), kTightestRadius);
  const float cornerVelocity = turnRate * radius * kCornerMargin;
  bool brake = std::fabs(error) > brakeAngle && speedUnits > brakeSpeed;
  if (turnAtNode > kSharpTurn && velocity > cornerVelocity) {
    const float brakingDistance =
        (velocity * velocity - cornerVelocity * cornerVelocity) / (2.0f * kBrakeDeceleration) + kBrakeMargin;
    if (toNode < brakingDistance) brake = true;
  }
  if (brake != input->Down) input->StartBrake(brake);
  if (input->_controllerType == ControllerType::Manual) input->ToogleUp(!brake);

  GameManager* gm = GameManager::Instance;
  const bool gaugeReady = gm && gm->Nitrous >= kNosMinimumGauge;
  const float clearRoad = toNode + (turnAtNode < kSharpTurn ? leg : 0.0f);
  const bool straight =
      std::fabs(error) < nosStraightAngle && turnAtNode < kSharpTurn && clearRoad > kNosClearDistance;
  if (useNos && gaugeReady && straight && !brake && !car->isNosEnabled && car->isOnGround) input->Start_NOS();
}

bool PathAutopilot::BackingOut() {
  const GameManager* gm = GameManager::Instance;
  const bool racing = gm && !gm->IsGamePlayHalted;
  const float dt = Time::deltaTime();
  if (reverseTime > 0.0f) {
    reverseTime -= dt;
    if (!input->Down) input->StartBrake(true);
    if (input->_controllerType == ControllerType::Manual) input->ToogleUp(false);
    return true;
  }
  stuckTime = racing && car->speed < kStuckSpeed ? stuckTime + dt : 0.0f;
  if (stuckTime < kStuckSeconds) return false;
  stuckTime = 0.0f;
  reverseTime = kBackOutSeconds;
  return BackingOut();
}

// Off the ground the buttons cannot steer or slow the car, but they still hold when it lands: wheels
// straight, brake off and full throttle, so it touches down lined up with the road and keeps its speed.
void PathAutopilot::FlyStraight() {
  input->Left = input->Right = false;
  if (input->Down) input->StartBrake(false);
  if (input->_controllerType == ControllerType::Manual) input->ToogleUp(true);
}

PositionManager* PathAutopilot::Positions() const {
  if (path->PM) return path->PM;
  return GameManager::Instance ? GameManager::Instance->positionmanager : nullptr;
}

// A car that fell is put back at the last node it may respawn at, which can lie several nodes behind the
// one it heads for; a straight line to that one would leave the road. So after a jump in position the
// autopilot first drives the nodes in between, as a player would follow the road.
const Transform& PathAutopilot::NextNodeOnTheWay(const Vector3& position) {
  const bool teleported = havePosition && Vec3::Distance(position, lastPosition) > kRespawnJump;
  lastPosition = position;
  havePosition = true;
  PositionManager* pm = Positions();
  const int current = path->CurrentNodeIndex;
  if (!pm || current <= 0 || current > static_cast<int>(pm->Nodes.size())) {
    catchUpIndex = -1;
    return *path->CurrentNode;
  }
  auto passed = [&](const Transform& n) { return glm::dot(position - n.position(), n.forward()) > 0.0f; };
  if (teleported) {
    int nearest = -1;
    float best = 1e9f;
    for (int i = 0; i < current; ++i) {
      if (!pm->Nodes[i]) continue;
      const float d = Vec3::Distance(position, pm->Nodes[i]->position());
      if (d < best) {
        best = d;
        nearest = i;
      }
    }
    catchUpIndex = nearest;
    if (nearest >= 0 && passed(*pm->Nodes[nearest])) ++catchUpIndex;
  }
  while (catchUpIndex >= 0 && catchUpIndex < current &&
         (!pm->Nodes[catchUpIndex] ||
          (passed(*pm->Nodes[catchUpIndex]) &&
           Vec3::Distance(position, pm->Nodes[catchUpIndex]->position()) < kCatchUpPassDistance)))
    ++catchUpIndex;
  if (catchUpIndex < 0 || catchUpIndex >= current) {
    catchUpIndex = -1;
    return *path->CurrentNode;
  }
  return *pm->Nodes[catchUpIndex];
}

Vector3 PathAutopilot::NodeAfter(const Transform& target, const Vector3& current) const {
  PositionManager* pm = Positions();
  if (!pm) return current;
  const int next = (&target == path->CurrentNode ? path->CurrentNodeIndex : catchUpIndex) + 1;
  if (next < 0 || next >= static_cast<int>(pm->Nodes.size()) || !pm->Nodes[next]) return current;
  return pm->Nodes[next]->position();
}

}  // namespace hl
