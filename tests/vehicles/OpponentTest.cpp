// The opponents: pace bands against the player's car, the pilot's steering, path progress, freezing while
// play is halted, and damage in opponent-wrecking races. Also the boost zone.
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "support/CarFixture.h"
#include "vehicles/EnemyBoost.h"
#include "vehicles/EnemyController.h"
#include "vehicles/EnemyInput.h"
#include "vehicles/EnemyWheellRotator.h"

namespace hl {
namespace {

class OpponentTest : public CarTest {
 protected:
  Car player;
  struct Rival {
    GameObject* object = nullptr;
    EnemyController* controller = nullptr;
    EnemyInput* input = nullptr;
    PathController* path = nullptr;
    Rigidbody* body = nullptr;
  };
  // The player's car is made and stepped before any rival, since rivals take their pace from its
  // top speed and thrust.
  void SetUp() override {
    CarTest::SetUp();
    FlatGround();
    player = MakeCar({0, 1.5f, -100.0f});
    Step();
  }
  // Builds a rival with waking deferred, so that the tuning and the slow flag are in place before
  // its components wake. Setting them after EndDeferredAwake could be too late for values read on
  // waking. Without the slow flag, the rival gets the fast pace band.
  Rival MakeRival(const Vector3& pos, bool slow = false) {
    Rival r;
    engine.BeginDeferredAwake();
    r.object = GameObject::Create("Rival");
    r.object->tag = "Opponent";
    r.object->layer = GameLayers::kOpponent;
    r.object->transform().SetPosition(pos);
    r.body = r.object->AddComponentWith<Rigidbody>([](Rigidbody& rb) {
      rb.SetMass(1200.0f);
      rb.useGravity = false;
    });
    r.object->AddComponentWith<BoxCollider>([](BoxCollider& b) { b.SetSize({2.0f, 0.8f, 4.0f}); });
    r.path = r.object->AddComponent<PathController>();
    r.input = r.object->AddComponent<EnemyInput>();
    r.controller = r.object->AddComponent<EnemyController>();
    EXPECT_TRUE(ApplyOpponentTuning(StandardOpponentTuning(), *r.controller, "opponent"));
    r.controller->_CanSlowCar = slow;
    engine.EndDeferredAwake();
    return r;
  }
  Transform* Point(const Vector3& p) {
    GameObject* go = GameObject::Create("Point");
    go->transform().SetPosition(p);
    return &go->transform();
  }
};

TEST_F(OpponentTest, PaceBandsAreFixedAtStartAgainstThePlayersCar) {
  const float top = player.controller->MaximumSpeed, thrust = player.controller->driveForce;
  Rival fast = MakeRival({10, 1.5f, 0});
  Step();
  EXPECT_FLOAT_EQ(fast.controller->maxValue, top + 60.0f);
  EXPECT_FLOAT_EQ(fast.controller->driveForce, thrust + 20.0f);
  int lowest = 1000, highest = 0;
  // Slow rivals draw their margins at random, so the limits are checked on 40 of them.
  for (int i = 0; i < 40; ++i) {
    Rival slow = MakeRival({-10, 1.5f, 10.0f * i}, true);
    // The band is worked out when the rival starts, so its values are not ready until a step has
    // run.
    Step();
    const float extra = slow.controller->maxValue - top;
    const float push = slow.controller->driveForce - thrust;
    EXPECT_GE(extra, 20.0f);
    EXPECT_LE(extra, 49.0f);
    EXPECT_GE(push, 5.0f - 1e-4f);
    EXPECT_LE(push, 9.0f + 1e-4f);
    lowest = std::min(lowest, static_cast<int>(extra));
    highest = std::max(highest, static_cast<int>(extra));
    // Removes each rival before the next is made, so they do not pile up in the scene.
    Destroy(slow.object);
  }
  // If the 30 whole margins from 20 to 49 are equally likely, six of them lie below 26 and six
  // above 43. The chance that 40 draws miss one such group is 0.8^40, about 1 in 7500.
  EXPECT_LT(lowest, 26);
  EXPECT_GT(highest, 43);
}

TEST_F(OpponentTest, ThePilotSteersAtTheNodeSharperToTheLeftAndNeverTurnsBack) {
  Rival r = MakeRival({0, 1.5f, 0});
  // Halting holds the rival at the origin facing +z while its pilot goes on computing, so each
  // node keeps the exact bearing given.
  gm->IsGamePlayHalted = true;
  struct Case {
    Vector3 node;
    float turn;
  };
  // The figures fit four times the sideways share of the direction, capped at 1 on the right only.
  // Hard left gives -4 and hard right 1; (5, 100) gives 4 * 0.05 = 0.2. A node straight behind has
  // no sideways share, so the rival drives on.
  for (const Case& c : {Case{{-30, 1.5f, 0}, -4.0f}, Case{{30, 1.5f, 0}, 1.0f}, Case{{0, 1.5f, -30}, 0.0f},
                        Case{{5, 1.5f, 100}, 0.2f}}) {
    r.path->CurrentNode = Point(c.node);
    Step();
    EXPECT_NEAR(r.input->Turn, c.turn, 0.01f) << c.node.x << " " << c.node.z;
    // The throttle stays full whatever the bearing, even with the node behind.
    EXPECT_FLOAT_EQ(r.input->Acceleration, 1.0f);
  }
}

TEST_F(OpponentTest, StandsFrozenWhileHaltedThenDrivesToItsNodesAndOnToTheEndWall) {
  gm->IsGamePlayHalted = true;
  Rival r = MakeRival({0, 1.5f, 0});
  std::vector<Transform*>& nodes = gm->positionmanager->Nodes;
  for (int i = 0; i < 3; ++i) {
    // Nodes at z = 60, 120 and 180 are wide triggers, so a rival slightly off line still passes
    // through them.
    GameObject* n =
        Block("Node", "Node", {0, 1.5f, 60.0f + 60.0f * i}, {30, 8, 2}, true, GameLayers::kIgnoreRaycast);
    nodes.push_back(&n->transform());
  }
  gm->MyRace->EndWall = Point({40, 1.5f, 400});
  r.path->CurrentNode = nodes[0];
  Run(1.0f);
  // Freezing is done by making the body kinematic, which must be undone when play resumes or the
  // rival would never move.
  EXPECT_TRUE(r.body->isKinematic());
  EXPECT_LT(Vec3::Distance(r.object->transform().position(), {0, 1.5f, 0}), 0.01f);
  gm->IsGamePlayHalted = false;
  Step(2);
  EXPECT_FALSE(r.body->isKinematic());
  Run(6.0f);
  // As with the player, the index stops at the last node and the target moves on to the end wall.
  EXPECT_EQ(r.path->CurrentNodeIndex, 2);
  EXPECT_EQ(r.path->CurrentNode, gm->MyRace->EndWall);
  EXPECT_GT(r.controller->speed, 100.0f) << "the fast band outruns the player's top speed";
  EXPECT_NEAR(r.object->transform().position().y, 1.5f, 0.3f);
  // 1 % of the gap per step: 60 * 0.99^300 is still left of the way after 6 s.
  EXPECT_NEAR(r.controller->MaximumSpeed, r.controller->maxValue - 60.0f * std::pow(0.99f, 302.0f), 0.3f);
}

TEST_F(OpponentTest, RamsDamageOnlyInWreckingRacesWithAGracePeriod) {
  Rival r = MakeRival({10, 1.5f, 0});
  GameObject* bar = GameObject::Create("Bar");
  Image* filler = bar->AddComponent<Image>();
  r.controller->HealthFiller = filler;
  GameObject* panel = GameObject::Create("Panel");
  r.controller->HealthPanel = panel;
  // The three lists run in parallel, one entry per car, and IndexInPM tells the rival which entry
  // is its own.
  gm->positionmanager->cars = {player.path, r.path};
  gm->positionmanager->Names = {"You", "Rival"};
  gm->positionmanager->positions = {1, 2};
  r.path->IndexInPM = 1;
  Step(2);
  EXPECT_FALSE(panel->activeSelf()) << "no health bar outside a wrecking race";

  Collision ram;
  ram.collider = player.object->GetComponent<Collider>();
  ram.gameObject = player.object;
  // Hard enough to hurt in a wrecking race, so it is the race type that protects the rival here.
  ram.relativeVelocity = {0, 0, 10};
  r.controller->OnCollisionEnter(ram);
  EXPECT_FLOAT_EQ(r.controller->Health, 3.0f);

  gm->ra.secondaryMissionType = SecondaryMissionType::DestroyOpponent;
  ram.relativeVelocity = {0, 0, 6};
  r.controller->OnCollisionEnter(ram);
  EXPECT_FLOAT_EQ(r.controller->Health, 3.0f) << "6 is not hard enough";
  ram.relativeVelocity = {0, 0, 6.5f};
  r.controller->OnCollisionEnter(ram);
  EXPECT_FLOAT_EQ(r.controller->Health, 2.0f);
  // The bar shows Health over MaxHealth, here 2 of 3.
  EXPECT_NEAR(filler->fillAmount(), 2.0f / 3.0f, 1e-5f);
  // The same hard hit straight away costs nothing, so one crash with several contacts counts once.
  r.controller->OnCollisionEnter(ram);
  EXPECT_FLOAT_EQ(r.controller->Health, 2.0f) << "grace period";
  // Longer than the grace period, so the next hit counts again.
  Run(1.6f);
  r.controller->OnCollisionEnter(ram);
  EXPECT_FLOAT_EQ(r.controller->Health, 1.0f);
  Run(1.6f);
  // The third counted hit takes the last point. The rival is deactivated and also leaves the
  // manager's list of cars, so it no longer takes part in the positions.
  r.controller->OnCollisionEnter(ram);
  EXPECT_FALSE(r.object->activeSelf()) << "wrecked";
  EXPECT_EQ(gm->positionmanager->cars.size(), 1u);
}

TEST_F(OpponentTest, TheHealthBarShowsInWreckingRaces) {
  gm->ra.secondaryMissionType = SecondaryMissionType::DestroyOpponent;
  Rival r = MakeRival({10, 1.5f, 0});
  GameObject* panel = GameObject::Create("Panel");
  // Hidden beforehand, so that the rival's own start has to show it.
  panel->SetActive(false);
  r.controller->HealthPanel = panel;
  r.controller->Health = 1.0f;
  Step();
  EXPECT_TRUE(panel->activeSelf());
  // The maximum is taken from Health at the start, so a rival given less health begins with a full
  // bar.
  EXPECT_FLOAT_EQ(r.controller->MaxHealth, 1.0f);
}

TEST_F(OpponentTest, WheelsSpinWithSpeed) {
  Rival r = MakeRival({10, 1.5f, 0});
  GameObject* wheel = GameObject::Create("Wheel", &r.object->transform());
  EnemyWheellRotator* spin = wheel->AddComponent<EnemyWheellRotator>();
  spin->VehicleController = r.controller;
  // Halting keeps the physics step from replacing the speed set by hand below.
  gm->IsGamePlayHalted = true;
  Step();
  r.controller->speed = 10.0f;
  Frames(1, 0.02f);
  // One frame of 0.02 s at speed 10 turns the wheel 40 degrees. The angle is unsigned, so either
  // direction of spin passes.
  EXPECT_NEAR(Quat::Angle(wheel->transform().localRotation(), Quat::identity), 40.0f, 0.5f);
}

TEST_F(OpponentTest, BoostZoneGivesOpponentsThrustForGoodAndThePlayerForTwoSeconds) {
  const float ownThrust = player.controller->driveForce;
  ASSERT_NE(ownThrust, 10.0f) << "the fixture's car must not happen to have the old fixed thrust";
  Rival r = MakeRival({10, 1.5f, 0});
  Step();
  GameObject* zone = Block("Boost", "Untagged", {0, 0, 300}, {10, 4, 10}, true, GameLayers::kIgnoreRaycast);
  EnemyBoost* boost = zone->AddComponent<EnemyBoost>();
  Step();
  boost->OnTriggerEnter(*r.object->GetComponent<Collider>());
  // The zone sets the thrust to 100 rather than adding to it.
  EXPECT_FLOAT_EQ(r.controller->driveForce, 100.0f);
  boost->OnTriggerEnter(*player.object->GetComponent<Collider>());
  EXPECT_FLOAT_EQ(player.controller->driveForce, 100.0f);
  // The two runs bracket the player's boost: still on at 1.9 s, over at 2.1 s.
  Run(1.9f);
  EXPECT_FLOAT_EQ(player.controller->driveForce, 100.0f);
  Run(0.2f);
  EXPECT_FLOAT_EQ(player.controller->driveForce, ownThrust) << "the car gets its own thrust back";
  EXPECT_FLOAT_EQ(r.controller->driveForce, 100.0f);
}

TEST_F(OpponentTest, ABoostThatEndsDuringANitroBurnLeavesTheNitroThrust) {
  const float ownThrust = player.controller->driveForce;
  GameObject* zone = Block("Boost", "Untagged", {0, 0, 300}, {10, 4, 10}, true, GameLayers::kIgnoreRaycast);
  EnemyBoost* boost = zone->AddComponent<EnemyBoost>();
  Step();
  gm->Nitrous = 1.0f;
  boost->OnTriggerEnter(*player.object->GetComponent<Collider>());
  // The nitro starts while the boost is running, so when the boost ends the right thrust is
  // neither the boosted value nor the one held before it.
  player.controller->StartNos();
  Run(2.1f);
  ASSERT_TRUE(player.controller->isNosEnabled);
  EXPECT_FLOAT_EQ(player.controller->driveForce, ownThrust + player.controller->PlusAcclerationOnNos);
  // The end of the burn takes its bonus off whatever thrust is current. Had the boost put back the
  // bare thrust, the car would now end up one bonus too slow.
  player.controller->EndNos();
  EXPECT_FLOAT_EQ(player.controller->driveForce, ownThrust);
}

}  // namespace
}  // namespace hl
