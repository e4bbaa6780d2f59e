// The autopilot drives a course of node triggers on real physics by pressing the player's buttons only, in
// both throttle schemes, and does the same thing twice from the same start.
#include <gtest/gtest.h>

#include <functional>

#include "platform/tween/TweenSystem.h"
#include "race/Node.h"
#include "support/CarFixture.h"
#include "vehicles/PathAutopilot.h"

namespace hl {
namespace {

struct CourseResult {
  bool reachedEnd = false;
  int frames = 0;
  Vector3 finalPosition{0.0f};
  float topSpeed = 0.0f;
  bool usedNitro = false;
  int wallHits = 0;
};

// Bends of 45 to 120 degrees, a hairpin, and a long straight for the nitro.
const Vector3 kCourse[] = {{0, 0, 70},   {40, 0, 150}, {130, 0, 170},  {190, 0, 110},  {170, 0, 30},
                           {100, 0, 10}, {90, 0, -60}, {160, 0, -110}, {170, 0, -330}, {100, 0, -340}};

// Called once a frame with the car; may move it (a respawn) or read it.
using CourseHook = std::function<void(Car&, GameManager&, int frame)>;

// The race hub on a flat world for one mode, with the engine systems a car needs.
struct CourseWorld {
  explicit CourseWorld(ModeType modeType) {
    engine.AddSystem<PhysicsWorld>().SetGravity(Vec3::zero);
    engine.AddSystem<TweenSystem>();
    engine.AddSystem<AudioSystem>();
    GameLayers::RegisterLayerNames();
    Random::InitState(11);
    Time::SetTimeScale(1.0f);
    mode.Type = modeType;
    globalData.CurrentMode = &mode;
    gm = BuildRaceHub();
  }
  Engine engine;
  GlobalManager globalData;
  Mode_SO mode;
  GameManager* gm = nullptr;
};

CourseResult RunCourse(ModeType modeType, const CourseHook& hook = {}) {
  CourseWorld world(modeType);
  Engine& engine = world.engine;
  GameManager* gm = world.gm;
  BuildFlatGround(600.0f);

  std::vector<Transform*>& nodes = gm->positionmanager->Nodes;
  Vector3 from{0, 0, 0};
  for (int i = 0; i < static_cast<int>(std::size(kCourse)); ++i) {
    // Each node is a gate across the road, square to the way in.
    GameObject* gate = BuildBlock("Node" + std::to_string(i), "Node", kCourse[i] + Vector3(0, 2, 0),
                                  {24, 8, 2}, true, GameLayers::kIgnoreRaycast);
    gate->transform().SetRotation(Quat::LookRotation(kCourse[i] - from));
    gate->AddComponent<Node>()->index = i;
    nodes.push_back(&gate->transform());
    from = kCourse[i];
  }
  GameObject* endWall = GameObject::Create("EndWall");
  endWall->transform().SetPosition({0, 1.5f, -340});
  gm->MyRace->EndWall = &endWall->transform();
  gm->Nitrous = 1.0f;

  Car car = BuildPlayerCar(engine, &world.globalData, {0, 1.5f, 0}, [](CarController_QV&, PlayerInput&) {});
  car.path->CurrentNode = nodes[0];
  car.path->PM = gm->positionmanager;
  car.object->AddComponent<PathAutopilot>();

  CourseResult result;
  for (int frame = 0; frame < 60 * 60 && !result.reachedEnd; ++frame) {
    engine.Frame(1.0f / 60.0f);
    if (hook) hook(car, *gm, frame);
    result.frames = frame + 1;
    result.topSpeed = std::max(result.topSpeed, car.controller->speed);
    result.usedNitro = result.usedNitro || car.controller->isNosEnabled;
    result.reachedEnd = car.path->CurrentNode == gm->MyRace->EndWall;
  }
  result.finalPosition = car.object->transform().position();
  GameManager::Instance = nullptr;
  Time::SetTimeScale(1.0f);
  return result;
}

struct PinnedResult {
  float deepest = -1e9f;  // furthest the nose got towards the wall
  float retreat = 0.0f;   // how far it came back from there
  float slowest = 0.0f;   // most negative speed: reversing
};

// The car faces a wall with its node straight beyond it, so full throttle makes no headway at all.
PinnedResult RunIntoAWall(ModeType modeType) {
  CourseWorld world(modeType);
  Engine& engine = world.engine;
  GameManager* gm = world.gm;
  BuildFlatGround(200.0f);
  BuildBlock("Wall", "Wall", {0, 2, 12}, {40, 4, 1}, false, GameLayers::kWall);
  GameObject* gate = BuildBlock("Node0", "Node", {0, 2, 60}, {24, 8, 2}, true, GameLayers::kIgnoreRaycast);
  gate->AddComponent<Node>()->index = 0;
  gm->positionmanager->Nodes.push_back(&gate->transform());

  Car car = BuildPlayerCar(engine, &world.globalData, {0, 1.5f, 0}, [](CarController_QV&, PlayerInput&) {});
  car.path->CurrentNode = &gate->transform();
  car.path->PM = gm->positionmanager;
  car.object->AddComponent<PathAutopilot>();

  PinnedResult result;
  for (int frame = 0; frame < 60 * 8; ++frame) {
    engine.Frame(1.0f / 60.0f);
    const float z = car.object->transform().position().z;
    result.deepest = std::max(result.deepest, z);
    result.retreat = std::max(result.retreat, result.deepest - z);
    result.slowest = std::min(result.slowest, car.controller->speed);
  }
  GameManager::Instance = nullptr;
  Time::SetTimeScale(1.0f);
  return result;
}

class PathAutopilotTest : public ::testing::TestWithParam<ModeType> {};

TEST_P(PathAutopilotTest, BacksOutWhenFullThrottleMakesNoHeadway) {
  const PinnedResult run = RunIntoAWall(GetParam());
  EXPECT_GT(run.deepest, 8.0f) << "it drove up to the wall first";
  EXPECT_LT(run.slowest, -5.0f) << "it reversed";
  EXPECT_GT(run.retreat, 3.0f) << "it came away from the wall";
}

TEST_P(PathAutopilotTest, DrivesTheWholeCourseThroughEveryNode) {
  const CourseResult run = RunCourse(GetParam());
  EXPECT_TRUE(run.reachedEnd) << "stopped at " << run.finalPosition.x << ", " << run.finalPosition.z;
  // About 1.6 km of road: well under a minute at racing pace.
  EXPECT_LT(run.frames, 60 * 45);
  EXPECT_GT(run.topSpeed, 95.0f);
  EXPECT_TRUE(run.usedNitro) << "the full gauge is spent on the long straight";
}

TEST_P(PathAutopilotTest, TheSameStartGivesTheSameRace) {
  const CourseResult a = RunCourse(GetParam());
  const CourseResult b = RunCourse(GetParam());
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.finalPosition, b.finalPosition);
}

TEST_P(PathAutopilotTest, AfterARespawnBehindItDrivesTheNodesBackToTheOneItHeadsFor) {
  // Heading for node 6, the car is put back at node 1, as a fall puts it back at the last node it may
  // respawn at. It must follow the road through nodes 2 to 5 again, not cut straight across to node 6.
  bool respawned = false;
  float closest[6] = {1e9f, 1e9f, 1e9f, 1e9f, 1e9f, 1e9f};
  const CourseResult run = RunCourse(GetParam(), [&](Car& car, GameManager& gm, int) {
    const auto& nodes = gm.positionmanager->Nodes;
    if (!respawned && car.path->CurrentNodeIndex == 6) {
      respawned = true;
      car.body->SetVelocity(Vec3::zero);
      car.body->SetPosition(nodes[1]->position());
      car.body->SetRotation(nodes[1]->rotation());
      car.object->transform().SetPositionAndRotation(nodes[1]->position(), nodes[1]->rotation());
      return;
    }
    if (!respawned || car.path->CurrentNodeIndex != 6) return;
    for (int i = 2; i < 6; ++i)
      closest[i] =
          std::min(closest[i], Vec3::Distance(car.object->transform().position(), nodes[i]->position()));
  });
  ASSERT_TRUE(respawned);
  EXPECT_TRUE(run.reachedEnd);
  for (int i = 2; i < 6; ++i) EXPECT_LT(closest[i], 12.0f) << "node " << i << " was skipped";
}

TEST_P(PathAutopilotTest, InTheAirItHoldsTheWheelStraightOffTheBrakeAndOnTheThrottle) {
  // Lifted well over the road while steering through a bend: nothing the buttons do reaches the road, so
  // they are set for the landing.
  int airborneFrames = 0, wrongFrames = 0, liftedAt = -1;
  bool lifted = false;
  RunCourse(GetParam(), [&](Car& car, GameManager&, int frame) {
    if (!lifted && frame > 120 && car.controller->isOnGround && (car.input->Left || car.input->Right)) {
      lifted = true;
      liftedAt = frame;
      const Vector3 p = car.object->transform().position();
      car.body->SetPosition(p + Vec3::up * 25.0f);
      car.object->transform().SetPosition(p + Vec3::up * 25.0f);
    }
    if (!lifted || car.controller->isOnGround) return;
    ++airborneFrames;
    // PlayerInput reads the buttons a frame later: judge the buttons, not the throttle it made of them.
    const bool straight = !car.input->Left && !car.input->Right && !car.input->Down;
    const bool throttle = car.input->_controllerType == ControllerType::Auto || car.input->Up;
    if (frame > liftedAt + 1 && (!straight || !throttle)) ++wrongFrames;
  });
  ASSERT_TRUE(lifted);
  EXPECT_GT(airborneFrames, 20);
  EXPECT_EQ(wrongFrames, 0);
}

INSTANTIATE_TEST_SUITE_P(Schemes, PathAutopilotTest, ::testing::Values(ModeType::Classic, ModeType::Arcade),
                         [](const auto& info) { return info.param == ModeType::Arcade ? "Auto" : "Manual"; });

}  // namespace
}  // namespace hl
