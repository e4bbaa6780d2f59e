/*
 * Exercises the scripted pieces of a track one at a time against a small shared scene. Most tests
 * call a trigger handler directly with the player's or the opponent's collider, then read the
 * effect on the piece or on the race controller, which holds the mission counters, nitro, camera
 * and pause event. The fixture publishes that controller as GameManager::Instance before a test
 * adds its pieces. Effects that take time are stepped with Frames(n), where 50 frames make one
 * second, so the frame counts sit just before or just after the moment under test.
 */
#include <memory>

#include "TestEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TweenSystem.h"
#include "progress/GlobalManager.h"
#include "race/DynamicBehaviour.h"
#include "race/DynamicsEventGenerator.h"
#include "race/GameManager.h"
#include "race/MRStuntTriger.h"
#include "race/NitroScript.h"
#include "race/ObjectReplacer.h"
#include "race/PhysicalObjectHandler.h"
#include "race/Pickable.h"
#include "race/SpawnerObj.h"
#include "race/TargetBoardBreakable.h"
#include "race/TrackAnimationController.h"
#include "vehicles/CarController_QV.h"

namespace hl {
namespace {

// A race controller that is only a hub (no set-up runs), the player's car with its collider on a child
// object as the car prefabs have it, and an opponent.
class TrackObjects : public EngineTest {
 protected:
  GlobalManager global;
  GameManager* gm = nullptr;
  GameObject* car = nullptr;
  // These two are what the tests hand to the trigger handlers. The player's collider sits on a
  // child without the tag, so a piece has to look beyond the collider's own object to recognise
  // the car; the opponent's sits on the tagged object itself.
  Collider* carCollider = nullptr;
  Collider* opponentCollider = nullptr;

  void SetUp() override {
    engine.AddSystem<AudioSystem>();
    engine.AddSystem<PhysicsWorld>();
    engine.AddSystem<TweenSystem>();
    GameObject* hub = GameObject::Create("RaceScene");
    // The hub goes inactive before the controller is added, which keeps the race set-up from
    // running. What the tests need from it, such as Instance and PlayerCar, is therefore filled in
    // by hand below.
    hub->SetActive(false);
    gm = hub->AddComponent<GameManager>();
    gm->globalManager = &global;
    GameManager::Instance = gm;
    car = GameObject::Create("PlayerCar");
    car->tag = "Player";
    car->AddComponent<Rigidbody>()->useGravity = false;
    gm->PlayerCar = car->AddComponent<CarController_QV>();
    gm->PlayerCar->SetEnabled(false);  // carried by hand here, not driven
    carCollider = GameObject::Create("Body", &car->transform())->AddComponent<BoxCollider>();
    GameObject* opponent = GameObject::Create("Opponent");
    opponent->tag = "Opponent";
    opponentCollider = opponent->AddComponent<BoxCollider>();
  }
  void TearDown() override {
    // Instance is static and would otherwise still point at this test's controller when the next
    // test begins.
    GameManager::Instance = nullptr;
    EngineTest::TearDown();
  }
};

TEST_F(TrackObjects, ACoinCountsAndSparklesOnlyInACoinRace) {
  GameObject* sparkle = GameObject::Create("Sparkle");
  gm->CoinsPickupParticle =
      sparkle->AddComponentWith<ParticleSystem>([](ParticleSystem& p) { p.playOnAwake = false; });
  // Ten is well above the single coin collected here, so the mission does not reach its target
  // during the test.
  gm->SecondaryMissionTarget = 10.0f;
  GameObject* plain = GameObject::Create("Coin");
  plain->AddComponent<Pickable>()->OnTriggerEnter(*carCollider);
  EXPECT_FALSE(plain->activeSelf()) << "outside a coin race a coin only vanishes";
  EXPECT_FLOAT_EQ(gm->SecondaryMissionCurrent, 0.0f);
  EXPECT_FALSE(gm->CoinsPickupParticle->isPlaying());

  gm->ra.secondaryMissionType = SecondaryMissionType::CoinsCollection;
  GameObject* coin = GameObject::Create("Coin");
  // An off-origin position shows that the effect is moved to the coin before it plays; the check
  // on the sparkle's position below relies on it.
  coin->transform().SetPosition({4.0f, 1.0f, 9.0f});
  auto* pickup = coin->AddComponent<Pickable>();
  pickup->OnTriggerEnter(*opponentCollider);
  EXPECT_TRUE(coin->activeSelf()) << "opponents leave coins alone";
  pickup->OnTriggerEnter(*carCollider);
  EXPECT_FLOAT_EQ(gm->SecondaryMissionCurrent, 1.0f);
  EXPECT_TRUE(gm->CoinsPickupParticle->isPlaying());
  EXPECT_EQ(sparkle->transform().position(), Vector3(4.0f, 1.0f, 9.0f));
  EXPECT_FALSE(coin->activeSelf());

  GameObject* nitro = GameObject::Create("NitroPickup");
  auto* nos = nitro->AddComponent<Pickable>();
  nos->pickableType = PickableType::NOS;
  nos->OnTriggerEnter(*carCollider);
  EXPECT_FALSE(nitro->activeSelf());
  // The nitro pickup vanishes like a coin but leaves the count at 1, even though the coin race is
  // still on.
  EXPECT_FLOAT_EQ(gm->SecondaryMissionCurrent, 1.0f);
}

TEST_F(TrackObjects, ACoinTriggerFiresWhenTheCarDrivesThrough) {
  gm->ra.secondaryMissionType = SecondaryMissionType::CoinsCollection;
  gm->SecondaryMissionTarget = 10.0f;
  GameObject* coin = GameObject::Create("Coin");
  coin->transform().SetPosition({0.0f, 0.0f, 3.0f});
  coin->AddComponent<BoxCollider>()->SetIsTrigger(true);
  coin->AddComponent<Pickable>();
  // At 10 units a second the car covers 6 units in 30 frames (0.6 s) and so passes the coin at z =
  // 3 about half way. Here the physics world has to deliver the trigger event itself, from a
  // collider on a child of the moving body.
  car->GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, 10.0f});
  Frames(30);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_FLOAT_EQ(gm->SecondaryMissionCurrent, 1.0f);
}

TEST_F(TrackObjects, ANitroZoneTopsUpEveryStepAndCountsOncePerZone) {
  GameObject* zoneObject = GameObject::Create("NitroZone");
  auto* zone = zoneObject->AddComponent<NitroScript>();
  // One step adds 0.02, so 0.99 becomes 1.01. The second call finds the tank already full and adds
  // nothing, which is why the value stays at 1.01 instead of reaching 1.03.
  gm->Nitrous = 0.99f;
  zone->OnTriggerStay(*carCollider);
  EXPECT_NEAR(gm->Nitrous, 1.01f, 1e-5f) << "the car clamps it; the zone does not";
  zone->OnTriggerStay(*carCollider);
  EXPECT_NEAR(gm->Nitrous, 1.01f, 1e-5f);
  EXPECT_FLOAT_EQ(gm->NitrousCollected, 1.0f);
  gm->Nitrous = 0.0f;
  zone->OnTriggerStay(*carCollider);  // driving in again
  EXPECT_FLOAT_EQ(gm->Nitrous, 0.02f);
  // Refilling from empty in the same zone still adds 0.02, but the zone has been counted already.
  // Only the second zone object raises the total to 2.
  EXPECT_FLOAT_EQ(gm->NitrousCollected, 1.0f);
  zone->OnTriggerStay(*opponentCollider);
  EXPECT_FLOAT_EQ(gm->Nitrous, 0.02f);
  auto* second = GameObject::Create("NitroZone2")->AddComponent<NitroScript>();
  second->OnTriggerStay(*carCollider);
  EXPECT_FLOAT_EQ(gm->NitrousCollected, 2.0f);
}

TEST_F(TrackObjects, TheMegaRampGoesSlowMotionAndWatchesTheCarFromItsCamera) {
  GameObject* rig = GameObject::Create("Rig");
  gm->_camera = GameObject::Create("Camera", &rig->transform())->AddComponent<Camera>();
  gm->speedParticles = GameObject::Create("SpeedLines")->AddComponent<ParticleSystem>();
  GameObject* ramp = GameObject::Create("MegaRamp");
  auto* trigger = ramp->AddComponent<MRStuntTriger>();
  GameObject* spot = GameObject::Create("RampCamera");
  spot->transform().SetPosition({30.0f, 10.0f, 0.0f});
  trigger->CameraTransform = &spot->transform();
  car->transform().SetPosition({0.0f, 10.0f, 0.0f});
  // Going through the base pointer checks that a caller who knows only StuntTrigger still gets the
  // ramp's slow motion and camera.
  StuntTrigger* asRamp = trigger;
  asRamp->OnStuntTrigger();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
  EXPECT_FALSE(gm->speedParticles->gameObject()->activeSelf());
  EXPECT_EQ(gm->_camera->transform().parent(), &spot->transform());
  // A zero local position under the new parent puts the camera exactly at the ramp's spot,
  // whatever offset it had on the rig.
  EXPECT_EQ(gm->_camera->transform().localPosition(), Vec3::zero);
  EXPECT_FLOAT_EQ(gm->_camera->fieldOfView, 45.0f);
  EXPECT_TRUE(trigger->anim);
  Frames(2);
  const Vector3 toCar = Vec3::Normalized(car->transform().position() - spot->transform().position());
  // The car lies straight along -X from the spot, at the same height. A dot product above 0.999
  // allows the camera to be about 2.5 degrees off that line.
  EXPECT_GT(glm::dot(gm->_camera->transform().forward(), toCar), 0.999f);
}

TEST_F(TrackObjects, OnlyThePlayerBreaksABoard) {
  global.playerData.isSoundOn = false;
  GameObject* board = GameObject::Create("Board");
  auto* breakable = board->AddComponent<TargetBoardBreakable>();
  for (int i = 0; i < 3; ++i) {
    auto* piece = GameObject::Create("Piece", &board->transform())->AddComponent<Rigidbody>();
    // Kinematic pieces hold the board together; breaking it means handing them over to the
    // physics, so this flag tells whether the board is still whole.
    piece->SetIsKinematic(true);
    breakable->allRigidBodies.push_back(piece);
  }
  breakable->BreakSound = board->AddComponent<AudioSource>();
  breakable->OnTriggerEnter(*opponentCollider);
  for (Rigidbody* piece : breakable->allRigidBodies) EXPECT_TRUE(piece->isKinematic());
  breakable->OnTriggerEnter(*carCollider);
  for (Rigidbody* piece : breakable->allRigidBodies) EXPECT_FALSE(piece->isKinematic());
  EXPECT_FALSE(breakable->BreakSound->isPlaying()) << "the sound switch is off";
}

TEST_F(TrackObjects, PropsWakeForThePlayerAndAreTidiedOnePerFrameAfterward) {
  GameObject* area = GameObject::Create("PropZone");
  auto* zone = area->AddComponent<PhysicalObjectHandler>();
  zone->AreaCollider = area;
  // One second is 50 frames, so after 49 frames from the car's exit no prop may have gone yet.
  zone->Time = 1.0f;
  std::vector<GameObject*> props;
  for (int i = 0; i < 3; ++i) {
    GameObject* prop = GameObject::Create("Prop");
    prop->AddComponent<BoxCollider>();
    auto* body = prop->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    // Without gravity the props stay where they are once awake, so nothing but the zone's own
    // tidying changes them.
    body->useGravity = false;
    zone->RigidBodies.push_back(body);
    props.push_back(prop);
  }
  zone->OnTriggerEnter(*carCollider);
  for (Rigidbody* body : zone->RigidBodies) EXPECT_FALSE(body->isKinematic());
  zone->OnTriggerExit(*carCollider);
  Frames(49);
  EXPECT_TRUE(props[0]->activeSelf());
  // Steps up to three frames to find the exact one on which the first prop goes, so that the
  // one-per-frame checks below start from a known point and do not depend on how the wait rounds.
  for (int i = 0; i < 3 && props[0]->activeSelf(); ++i) Frames(1);
  EXPECT_FALSE(props[0]->activeSelf());
  EXPECT_TRUE(props[1]->activeSelf()) << "one prop a frame";
  Frames(1);
  EXPECT_FALSE(props[1]->activeSelf());
  EXPECT_TRUE(props[2]->activeSelf());
  Frames(1);
  EXPECT_FALSE(props[2]->activeSelf());
  // A tidied prop is made kinematic again as well as switched off.
  EXPECT_TRUE(zone->RigidBodies[2]->isKinematic());
  EXPECT_TRUE(area->activeSelf());
  // The area outlives its last prop and is switched off only after a further wait; 52 frames is
  // 1.04 s.
  Frames(52);
  EXPECT_FALSE(area->activeSelf());
}

TEST_F(TrackObjects, AMovingObstacleStartsForThePlayerAndFallsSilentWhilePaused) {
  GameObject* obstacle = GameObject::Create("Obstacle");
  obstacle->SetActive(false);
  GameObject* pathRoot = GameObject::Create("Path");
  auto* behaviour = pathRoot->AddComponent<DynamicBehaviour>();
  behaviour->dynamicref = &obstacle->transform();
  behaviour->speed = 1.0f;
  behaviour->rotationtime = 0.1f;
  for (float z : {10.0f, 20.0f}) {
    Transform& point = GameObject::Create("Point", &pathRoot->transform())->transform();
    point.SetLocalPosition({0.0f, 0.0f, z});
    // The yaw follows from the distance: 10 * 4.5 = 45 degrees at the first point and 20 * 4.5 =
    // 90 at the second, the heading expected at the end.
    point.SetLocalEulerAngles({0.0f, z * 4.5f, 0.0f});
    behaviour->DPath.push_back(&point);
  }
  GameObject* volume = GameObject::Create("Volume");
  auto* trigger = volume->AddComponent<DynamicsEventGenerator>();
  trigger->behaviour = behaviour;
  trigger->dynamicRef = obstacle;
  trigger->audio = volume->AddComponent<AudioSource>();
  // The sound must not start by itself, or isPlaying() would say nothing about the trigger.
  trigger->audio->playOnAwake = false;
  // 22050 samples at 22050 Hz make one second of sound, and looping keeps it from running out.
  trigger->audio->SetClip(AudioClip::FromFloat("hum", 1, 22050, std::vector<float>(22050, 0.1f)));
  trigger->audio->SetLoop(true);

  trigger->OnTriggerEnter(*opponentCollider);
  EXPECT_FALSE(obstacle->activeSelf());
  trigger->OnTriggerEnter(*carCollider);  // the car's body collider, under the car
  EXPECT_TRUE(obstacle->activeSelf());
  // The waypoints are taken over as positions, in the order of DPath.
  EXPECT_EQ(behaviour->pathVec, (std::vector<Vector3>{{0, 0, 10}, {0, 0, 20}}));
  EXPECT_TRUE(trigger->audio->isPlaying());
  EXPECT_EQ(gm->onDidPause.Count(), 1);
  trigger->OnTriggerEnter(*carCollider);
  EXPECT_EQ(gm->onDidPause.Count(), 1) << "one subscription, given back on destruction";

  gm->onDidPause.Invoke(true);
  EXPECT_FALSE(trigger->audio->isPlaying());
  gm->onDidPause.Invoke(false);
  EXPECT_TRUE(trigger->audio->isPlaying());
  // The switch is turned off while the sound is playing: the pause stops it as before, but the
  // resume has to look at the setting again and leave it silent.
  global.playerData.isSoundOn = false;
  gm->onDidPause.Invoke(true);
  gm->onDidPause.Invoke(false);
  EXPECT_FALSE(trigger->audio->isPlaying()) << "resumes only with sound on";

  // 55 frames is 1.1 s, a little more than the one second that a speed of 1 gives the whole path,
  // so speed acts as a duration here.
  Frames(55);
  EXPECT_NEAR(obstacle->transform().localPosition().z, 20.0f, 1e-3f);
  EXPECT_NEAR(obstacle->transform().localEulerAngles().y, 90.0f, 0.5f) << "turned to the last waypoint";
  Destroy(volume);
  // Destruction takes effect by the end of this frame. A subscription left behind would let the
  // pause event call into a destroyed component.
  Frames(1);
  EXPECT_EQ(gm->onDidPause.Count(), 0);
}

TEST_F(TrackObjects, ALoopingObstacleStartsEachPassFromTheBeginning) {
  GameObject* obstacle = GameObject::Create("Obstacle");
  auto* behaviour = obstacle->AddComponent<DynamicBehaviour>();
  behaviour->dynamicref = &obstacle->transform();
  behaviour->speed = 1.0f;
  behaviour->isLoop = true;
  // The point is not a child of the obstacle, so it stays put while the obstacle moves.
  Transform& point = GameObject::Create("Point")->transform();
  point.SetLocalPosition({0.0f, 0.0f, 10.0f});
  behaviour->DPath.push_back(&point);
  behaviour->Setup();
  behaviour->DODynamicBehaviour();
  Frames(75);  // half way through the second pass
  // 75 frames is 1.5 s at one second a pass. An obstacle that did not go back to its start would
  // still be at 10; the wide range from 1 to 9 leaves room for easing.
  EXPECT_LT(obstacle->transform().localPosition().z, 9.0f);
  EXPECT_GT(obstacle->transform().localPosition().z, 1.0f);
}

TEST_F(TrackObjects, DoorsSwingOpenAndShut) {
  auto* doors = GameObject::Create("Doors")->AddComponent<TrackAnimationController>();
  doors->LeftDoor = &GameObject::Create("Left")->transform();
  doors->RightDoor = &GameObject::Create("Right")->transform();
  doors->OpenDoors();
  // 101 frames is 2.02 s, enough for the opening to finish; closing gets 51 frames, or 1.02 s.
  Frames(101);
  EXPECT_NEAR(doors->LeftDoor->eulerAngles().y, 90.0f, 0.1f);
  // The right door swings the other way, and its -90 degrees reads back as 270.
  EXPECT_NEAR(doors->RightDoor->eulerAngles().y, 270.0f, 0.1f);
  doors->CloseDoors();
  Frames(51);
  EXPECT_LT(Quat::Angle(doors->LeftDoor->rotation(), Quat::identity), 0.1f);
}

TEST_F(TrackObjects, ASpawnerMakesOneCopyASecondLater) {
  int made = 0;
  GameObject::Create("Spawner")->AddComponent<SpawnerObj>()->spawnObject = [&made](Transform* parent) {
    ++made;
    return GameObject::Create("Copy", parent);
  };
  // 49 frames is 0.98 s, just short of the delay, and three more reach 1.04 s. The last 100 frames
  // show that the spawner does not repeat.
  Frames(49);
  EXPECT_EQ(made, 0);
  Frames(3);
  EXPECT_EQ(made, 1);
  Frames(100);
  EXPECT_EQ(made, 1);
}

TEST_F(TrackObjects, TheReplacerPutsANumberedCopyOnEachChild) {
  GameObject* root = GameObject::Create("Row");
  for (float x : {1.0f, 2.0f})
    GameObject::Create("Spot", &root->transform())->transform().SetPosition({x, 0, 0});
  auto* replacer = root->AddComponent<ObjectReplacer>();
  replacer->name = "Cone";
  replacer->Master = [](Transform* parent) {
    GameObject* cone = GameObject::Create("Template", parent);
    // The template comes with an offset of its own, which the replacer has to overwrite with the
    // position of the spot.
    cone->transform().SetLocalPosition({9, 9, 9});
    return cone;
  };
  replacer->Replace();
  // The two spots stay and the copies are appended behind them as children 2 and 3. The copies
  // must not be taken for spots in their turn, or the row would keep growing.
  ASSERT_EQ(root->transform().childCount(), 4);
  EXPECT_EQ(root->transform().GetChild(2)->gameObject()->name, "Cone0");
  EXPECT_EQ(root->transform().GetChild(3)->gameObject()->name, "Cone1");
  EXPECT_EQ(root->transform().GetChild(3)->position(), Vector3(2, 0, 0));
}

}  // namespace
}  // namespace hl
