// The car's nitro, stunts, contacts and track triggers, and stuck detection.
#include <gtest/gtest.h>

#include "cameras/CinameticEvents_SO.h"
#include "platform/tween/Tweens.h"
#include "race/Node.h"
#include "race/StuntTrigger.h"
#include "support/CarFixture.h"

namespace hl {
namespace {

class CarEventsTest : public CarTest {
 protected:
  Car car;
  void SetUp() override {
    CarTest::SetUp();
    FlatGround();
    car = MakeCar({0, 1.5f, 0});
    Step();
  }
  // Builds a contact by hand, so a test can call OnCollisionEnter directly at a chosen speed
  // without driving the car into anything. One contact point is filled in, by default two units
  // ahead of the origin.
  Collision Contact(GameObject* other, const Vector3& point = {0, 1, 2}) {
    Collision c;
    c.gameObject = other;
    c.collider = other->GetComponent<Collider>();
    c.transform = &other->transform();
    c.contactCount = 1;
    c.contacts[0].point = point;
    return c;
  }
  // Makes a trigger block 500 units down the track, where the car does not reach it by itself.
  // Tests pass the returned collider to the car's handler, which acts on the tag.
  Collider& Trigger(const std::string& tag, const Vector3& pos = {0, 0, 500}) {
    return *Block(tag, tag, pos, {4, 4, 1}, true, GameLayers::kIgnoreRaycast)->GetComponent<Collider>();
  }
};

TEST_F(CarEventsTest, NitroStacksTwoLevelsDrainsAndEndsAtAnEmptyGauge) {
  CarController_QV& c = *car.controller;
  // Taken before the burn, because each level adds its bonus to the current values and the end
  // must bring back exactly these.
  const float thrust = c.driveForce, top = c.MaximumSpeed;
  gm->Nitrous = 1.0f;
  c.StartNos();
  EXPECT_EQ(c.NosMultiply, 1);
  EXPECT_FLOAT_EQ(c.driveForce, thrust + c.PlusAcclerationOnNos);
  c.StartNos();
  c.StartNos();  // the third press is ignored
  EXPECT_EQ(c.NosMultiply, 2);
  EXPECT_FLOAT_EQ(c.driveForce, thrust + 2 * c.PlusAcclerationOnNos);
  EXPECT_FLOAT_EQ(c.MaximumSpeed, top + 2 * c.PlusSpeedOnNos);
  Step();
  // Both levels burn fuel, so one step costs twice NosConsumingValue.
  EXPECT_NEAR(gm->Nitrous, 1.0f - 2 * c.NosConsumingValue, 1e-6f);
  gm->Nitrous = 0.005f;
  Step();  // drains to 0
  EXPECT_TRUE(c.isNosEnabled);
  Step();  // the empty gauge ends the burn and both bonuses in one go
  EXPECT_FALSE(c.isNosEnabled);
  EXPECT_EQ(c.NosMultiply, 0);
  EXPECT_FLOAT_EQ(c.driveForce, thrust);
  EXPECT_FLOAT_EQ(c.MaximumSpeed, top);
  // The bonuses must come off once per burn; taking them off again would leave the car below its
  // own thrust.
  c.EndNos();  // a second end changes nothing
  EXPECT_FLOAT_EQ(c.driveForce, thrust);
}

TEST_F(CarEventsTest, NitroWithAnEmptyGaugeBurnsForOneStep) {
  gm->Nitrous = 0.0f;
  // StartNos accepts an empty gauge. It is the following step that finds nothing left and ends the
  // burn.
  car.controller->StartNos();
  EXPECT_TRUE(car.controller->isNosEnabled);
  Step();
  EXPECT_FALSE(car.controller->isNosEnabled);
}

TEST_F(CarEventsTest, TheGaugeRefillsOnlyInDriftZonesWithTheNitroOffAndNeverPastFull) {
  CarController_QV& c = *car.controller;
  gm->Nitrous = 0.5f;
  Step(10);
  EXPECT_FLOAT_EQ(gm->Nitrous, 0.5f) << "no refill outside a drift zone";
  // Sets the flag that a DriftStart trigger would set, without needing a zone.
  car.input->isDriftEnabled = true;
  Step(10);
  EXPECT_NEAR(gm->Nitrous, 0.5f + 10 * c.NosAdditionValue, 1e-4f);
  c.StartNos();
  const float burning = gm->Nitrous;
  // The drift flag is still on here, so a refill running alongside the burn would show up as a
  // smaller loss than five steps' worth.
  Step(5);
  EXPECT_NEAR(gm->Nitrous, burning - 5 * c.NosConsumingValue, 1e-4f) << "no refill while burning";
  c.EndNos();
  // Close enough to full that three refill steps reach the limit; the gauge must stop at exactly
  // 1.
  gm->Nitrous = 0.999f;
  Step(3);
  EXPECT_FLOAT_EQ(gm->Nitrous, 1.0f);
}

TEST_F(CarEventsTest, StuntStartsOnlyFromTheRampsThresholdAndLastsWithSpeed) {
  GameObject* lip = Block("Lip", "JumpStunt", {0, 0, 500}, {4, 4, 1}, true, GameLayers::kIgnoreRaycast);
  StuntTrigger* ramp = lip->AddComponent<StuntTrigger>();
  // The stunt's length grows with speed between two ends: 0.6 s at the threshold of 60 and 1.4 s
  // at the top speed of 100.
  ramp->SpeedThreshold = 60;
  ramp->Min_StuntTime = 0.6f;
  ramp->Max_StuntTime = 1.4f;
  ramp->StuntSpeed = 2;
  Collider& trigger = *lip->GetComponent<Collider>();
  gm->IsGamePlayHalted = true;  // keep the physics step from rewriting the speed

  car.controller->speed = 59.0f;
  // The stunt belongs to leaving the trigger, not entering it. Below the threshold the car still
  // remembers the ramp in ST, but neither counts a stunt nor starts a tween.
  car.controller->OnTriggerExit(trigger);
  EXPECT_EQ(car.controller->ST, ramp);
  EXPECT_EQ(gm->TotalStunts, 0);
  EXPECT_FALSE(Tweens::IsTweening(*car.carBody));

  car.controller->speed = 60.0f;  // exactly the threshold: the shortest stunt
  car.controller->OnTriggerExit(trigger);
  EXPECT_EQ(gm->TotalStunts, 1);
  const CarController_QV& c = *car.controller;
  // StuntSpeed 2 times a direction of 1 or -1, so the main axis gets 2 or -2.
  const float turns = static_cast<float>(2 * c.stuntDirection);
  const float rots[] = {c.XRot, c.YRot, c.ZRot};
  // stuntaxis counts from 1, hence the minus one: axis 2 reads YRot.
  EXPECT_FLOAT_EQ(rots[c.stuntaxis - 1], turns);
  // A slight second rotation goes on Z, or on X when Z is already the main axis. With StuntSpeed 2
  // it is 0.03 in the stunt's direction.
  EXPECT_FLOAT_EQ(rots[c.stuntaxis == 3 ? 0 : 2], 2 * 0.015f * c.stuntDirection);
  EXPECT_TRUE(Tweens::IsTweening(*car.carBody));
  // The two runs bracket the shortest stunt: still turning at 0.56 s, finished at 0.64 s, so the
  // length is 0.6 s give or take a few steps.
  Run(0.56f);
  EXPECT_TRUE(Tweens::IsTweening(*car.carBody));
  Run(0.08f);
  EXPECT_FALSE(Tweens::IsTweening(*car.carBody));

  car.controller->speed = 100.0f;  // top speed: the longest
  car.controller->OnTriggerExit(trigger);
  // The same bracket around the longest stunt, 1.36 s and 1.44 s.
  Run(1.36f);
  EXPECT_TRUE(Tweens::IsTweening(*car.carBody));
  Run(0.08f);
  EXPECT_FALSE(Tweens::IsTweening(*car.carBody));
}

TEST_F(CarEventsTest, StuntAxesAndDirectionsComeFromTheSeededRandomSource) {
  GameObject* lip = Block("Lip", "JumpStunt", {0, 0, 500}, {4, 4, 1}, true, GameLayers::kIgnoreRaycast);
  StuntTrigger* ramp = lip->AddComponent<StuntTrigger>();
  ramp->StuntSpeed = 1;
  // Equal limits give the same length at any speed, which leaves axis and direction as the things
  // that vary.
  ramp->Max_StuntTime = ramp->Min_StuntTime = 0.1f;
  gm->IsGamePlayHalted = true;
  // Slot 0 of axes stays empty because axes are numbered 1 to 3. In directions, slot 0 counts
  // negative turns and slot 1 positive ones.
  int axes[4] = {0, 0, 0, 0}, directions[2] = {0, 0};
  for (int i = 0; i < 300; ++i) {
    car.controller->speed = 50.0f;
    car.controller->OnTriggerExit(*lip->GetComponent<Collider>());
    axes[car.controller->stuntaxis]++;
    directions[car.controller->stuntDirection > 0]++;
  }
  // An even draw would give about 100 stunts per axis and 150 per direction. The limits of 60 and
  // 100 sit some five standard deviations lower, so they catch a lopsided choice without failing
  // on ordinary scatter.
  for (int a = 1; a <= 3; ++a) EXPECT_GT(axes[a], 60) << "axis " << a;
  EXPECT_GT(directions[0], 100);
  EXPECT_GT(directions[1], 100);
}

TEST_F(CarEventsTest, WallHitsAboveForty) {
  GameObject* wall = Block("Wall", "Wall", {10, 1, 0}, {1, 4, 40}, false, GameLayers::kWall);
  gm->IsGamePlayHalted = true;
  struct Case {
    float speed;
    int hits;
    bool spinKept;
  };
  for (const Case& k : {Case{40.0f, 1, true}, Case{41.0f, 2, false}}) {
    car.hits->Stop();
    // Set again for each case, so both start with the same yaw rate of 1.5.
    car.body->SetAngularVelocity({0.2f, 1.5f, 0.1f});
    car.controller->speed = k.speed;
    car.controller->OnCollisionEnter(Contact(wall));
    EXPECT_EQ(car.hits->OneShotCount(), k.hits) << k.speed;
    // Exactly 40 still counts as a light hit and keeps the spin; 41 stops the yaw. The rate about
    // x must survive both, since a hit clears the yaw and not the whole angular velocity.
    EXPECT_EQ(car.body->angularVelocity().y != 0.0f, k.spinKept) << k.speed;
    EXPECT_FLOAT_EQ(car.body->angularVelocity().x, 0.2f);
  }
}

TEST_F(CarEventsTest, HurdlesCountForTheHurdleMissionOnly) {
  GameObject* crate = Block("Crate", "Untagged", {10, 1, 0}, {1, 1, 1}, false, GameLayers::kProps);
  GameObject* rival = Block("Rival", "Opponent", {-10, 1, 0}, {1, 1, 1}, false, GameLayers::kOpponent);
  // A target of 5 stays out of reach of these few hits, so the mission cannot complete by itself
  // halfway through the test.
  gm->SecondaryMissionTarget = 5.0f;
  car.controller->OnCollisionEnter(Contact(crate));
  EXPECT_EQ(gm->SecondaryMissionCurrent, 0.0f);
  gm->ra.secondaryMissionType = SecondaryMissionType::DestroyHurdle;
  car.controller->OnCollisionEnter(Contact(crate));
  // The crate adds one and the rival adds nothing: ramming an opponent is not breaking a hurdle.
  car.controller->OnCollisionEnter(Contact(rival));
  EXPECT_EQ(gm->SecondaryMissionCurrent, 1.0f);
  // Once the mission is marked complete, further hurdles leave the count where it was.
  gm->isSecondaryMissionComplete = true;
  car.controller->OnCollisionEnter(Contact(crate));
  EXPECT_EQ(gm->SecondaryMissionCurrent, 1.0f);
}

TEST_F(CarEventsTest, NodesMoveThePathOnlyWhenTheRightOneIsPassed) {
  std::vector<Node*> nodes;
  // Nodes stand at z = 50, 100 and 150, and each index must match its place in the manager's list.
  for (int i = 0; i < 3; ++i) {
    GameObject* n = Block("Node" + std::to_string(i), "Node", {0, 0, 50.0f * (i + 1)}, {20, 6, 1}, true,
                          GameLayers::kIgnoreRaycast);
    nodes.push_back(n->AddComponent<Node>());
    nodes.back()->index = i;
    gm->positionmanager->Nodes.push_back(&n->transform());
  }
  // Node 1 still advances the path when passed, but must not become a respawn point.
  nodes[1]->NotForRespawn = true;
  GameObject* end = GameObject::Create("EndWall");
  gm->MyRace->EndWall = &end->transform();
  PathController& path = *car.path;
  // The car was made in SetUp, before these nodes existed, so its first target is set by hand.
  path.CurrentNode = gm->positionmanager->Nodes[0];

  // Node 0 is due, so touching node 1 leaves the progress at 0. It does move the point used for
  // the wrong-way check.
  car.controller->OnTriggerEnter(*nodes[1]->GetComponent<Collider>());  // out of turn
  EXPECT_EQ(path.CurrentNodeIndex, 0);
  EXPECT_EQ(car.wrongWay->PointForWrongway, &nodes[1]->transform());

  car.controller->OnTriggerEnter(*nodes[0]->GetComponent<Collider>());
  EXPECT_EQ(path.CurrentNodeIndex, 1);
  EXPECT_TRUE(nodes[0]->UserPassed);
  EXPECT_EQ(car.wrongWay->PointForRespawn, &nodes[0]->transform());
  EXPECT_EQ(path.CurrentNode, &nodes[1]->transform());
  EXPECT_EQ(car.wrongWay->PointForWrongway, &nodes[1]->transform());

  car.controller->OnTriggerEnter(*nodes[1]->GetComponent<Collider>());
  EXPECT_EQ(path.CurrentNodeIndex, 2);
  EXPECT_EQ(car.wrongWay->PointForRespawn, &nodes[0]->transform()) << "never respawned at node 1";

  // There is no node 3 to advance to, so the index stays at 2, inside the list, and the end wall
  // becomes the target.
  car.controller->OnTriggerEnter(*nodes[2]->GetComponent<Collider>());  // the last node
  EXPECT_EQ(path.CurrentNodeIndex, 2);
  EXPECT_EQ(path.CurrentNode, &end->transform());
}

TEST_F(CarEventsTest, FinishInFourthFailsAFinishFirstRace) {
  gm->MyRace->winFactor = WinFactor::FinishingFirst;
  // Fourth is the first losing place: despite its name, FinishingFirst also accepts third, as the
  // next test shows.
  gm->positionmanager->PlayerPosition = 4;
  car.controller->OnTriggerEnter(Trigger("Finish"));
  EXPECT_TRUE(gm->IsGameFailed);
  Run(0.2f);
  EXPECT_FALSE(gm->isCompleted);
  // The path component is switched off by a successful finish, so finding it enabled shows that
  // sequence did not begin.
  EXPECT_TRUE(car.path->enabled());
}

TEST_F(CarEventsTest, FinishInThirdRunsTheFinishSequenceOnce) {
  gm->MyRace->winFactor = WinFactor::FinishingFirst;
  gm->positionmanager->PlayerPosition = 3;
  CinameticEvents_SO cinematics;
  int raised = 0;
  // The address of the counter serves as the listener's key. The lambda holds a reference to it,
  // so the counter must outlive the event calls in this test.
  cinematics.cinematicCameraEvent.Add(&raised, [&raised] { ++raised; });
  car.controller->cinameticEvents = &cinematics;
  car.input->isDriftEnabled = true;
  car.controller->OnTriggerEnter(Trigger("Finish"));
  // The camera event and the switching off of path and wrong-way checks happen within the trigger
  // call itself. Completion follows a moment later, by 0.14 s.
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(car.path->enabled());
  EXPECT_FALSE(car.wrongWay->enabled());
  Run(0.14f);
  EXPECT_TRUE(gm->isCompleted);
  EXPECT_FALSE(car.input->isDriftEnabled);
  // The car stays active for a while after completion, then is deactivated by the time the next
  // second has run.
  EXPECT_TRUE(car.object->activeSelf());
  Run(1.0f);
  EXPECT_FALSE(car.object->activeSelf()) << "released 1 s after the finish";
}

TEST_F(CarEventsTest, AFailedRaceIgnoresTheFinish) {
  // A failure already recorded wins over the finish line, whatever the player's position.
  gm->IsGameFailed = true;
  car.controller->OnTriggerEnter(Trigger("Finish"));
  Run(0.3f);
  EXPECT_FALSE(gm->isCompleted);
  EXPECT_TRUE(car.path->enabled());
}

TEST_F(CarEventsTest, CheckPointsRainDriftZonesAndRevive) {
  gm->MyRace->CheckPoints = {{nullptr, 5}};  // the layout's bonus for its one check point
  Collider& checkPoint = Trigger("CheckPoint");
  car.controller->OnTriggerEnter(checkPoint);
  EXPECT_EQ(gm->CheckPointsAchieved, 1);
  EXPECT_FALSE(checkPoint.enabled()) << "a check point counts once";

  gm->RainIncluded = true;
  car.controller->OnTriggerEnter(Trigger("RainTrigger"));
  EXPECT_TRUE(gm->RainEnabled);
  // Another rain trigger turns the rain off again: each one flips the state, so triggers along a
  // track work in pairs.
  car.controller->OnTriggerEnter(Trigger("RainTrigger"));
  EXPECT_FALSE(gm->RainEnabled);

  car.controller->OnTriggerEnter(Trigger("DriftStart"));
  EXPECT_TRUE(car.input->isDriftEnabled);
  EXPECT_TRUE(car.fx->lastBool) << "the skid sound runs in the zone";
  car.controller->OnTriggerEnter(Trigger("DriftEnd"));
  EXPECT_FALSE(car.input->isDriftEnabled);
  EXPECT_FALSE(car.fx->lastBool);

  GameObject* respawn = GameObject::Create("Respawn");
  // This point is 50 units from the car's start along the ground, so ending within one unit of it
  // can only mean the car was moved. The unit allows for settling during the half second.
  respawn->transform().SetPosition({30, 1.5f, 40});
  car.wrongWay->PointForRespawn = &respawn->transform();
  car.controller->OnTriggerEnter(Trigger("Revive"));
  Run(0.5f);
  EXPECT_NEAR(Vec3::Distance(car.object->transform().position(), {30, 1.5f, 40}), 0.0f, 1.0f);
}

// Builds on CarTest directly because the mode has to be chosen before the car is made, and the
// CarEventsTest fixture makes its car in SetUp.
class StuckTest : public CarTest, public ::testing::WithParamInterface<ModeType> {};

TEST_P(StuckTest, ASlowCarIsRespawnedInArcadeOnly) {
  mode.Type = GetParam();
  FlatGround();
  Car car = MakeCar({0, 1.5f, 0});
  GameObject* respawn = GameObject::Create("Respawn");
  respawn->transform().SetPosition({50, 1.5f, 50});
  car.wrongWay->PointForRespawn = &respawn->transform();
  car.input->SetEnabled(false);  // no throttle at all: the car sits still
  // The two runs bracket the stuck delay: the car is still in place at 2.9 s and, in Arcade, has
  // been respawned by 3.5 s.
  Run(2.9f);
  EXPECT_LT(Vec3::Distance(car.object->transform().position(), {0, 1.5f, 0}), 1.0f);
  Run(0.6f);
  const float moved = Vec3::Distance(car.object->transform().position(), {50, 1.5f, 50});
  if (GetParam() == ModeType::Arcade) {
    EXPECT_FALSE(car.controller->isStuntMode);
    EXPECT_EQ(car.input->_controllerType, ControllerType::Auto);
    EXPECT_LT(moved, 1.0f);
  } else {
    EXPECT_TRUE(car.controller->isStuntMode);
    EXPECT_EQ(car.input->_controllerType, ControllerType::Manual);
    // A car left alone stays about 70 units from the respawn point, well over this limit.
    EXPECT_GT(moved, 10.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, StuckTest,
                         ::testing::Values(ModeType::Arcade, ModeType::Classic, ModeType::MegaRamp,
                                           ModeType::ImpossibleTracks));

}  // namespace
}  // namespace hl
