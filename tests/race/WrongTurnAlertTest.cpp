#include "TestEngine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "race/PathController.h"
#include "race/WrongTurnAlert.h"

namespace hl {
namespace {

// The player's car on its own: a body, its path follower and the alert, with the node it last passed facing
// +Z and a respawn point off to the side.
class WrongWay : public EngineTest {
 protected:
  GameObject* car = nullptr;
  Rigidbody* body = nullptr;
  WrongTurnAlert* alert = nullptr;
  GameObject* sign = nullptr;
  Transform* node = nullptr;
  Transform* respawn = nullptr;

  void SetUp() override {
    engine.AddSystem<PhysicsWorld>();
    sign = GameObject::Create("WrongWaySign");
    sign->SetActive(false);
    node = &GameObject::Create("Node")->transform();
    respawn = &GameObject::Create("Respawn")->transform();
    respawn->SetPosition({5.0f, 1.0f, 40.0f});
    car = GameObject::Create("Car");
    car->tag = "Player";
    body = car->AddComponent<Rigidbody>();
    body->useGravity = false;
    car->AddComponent<BoxCollider>();
    car->AddComponent<PathController>()->StartPoint = respawn;
    alert = car->AddComponent<WrongTurnAlert>();
    alert->wrongway = sign;
    Frames(1);
    alert->PointForWrongway = node;
  }
  void Face(float yaw) {
    const Quaternion q = Quat::Euler(0.0f, yaw, 0.0f);
    body->SetRotation(q);
    car->transform().SetRotation(q);
  }
};

TEST_F(WrongWay, BothPointsStartAtTheFirstSpawnPoint) {
  GameObject* other = GameObject::Create("Other");
  other->AddComponent<PathController>()->StartPoint = respawn;
  auto* fresh = other->AddComponent<WrongTurnAlert>();
  Frames(1);
  EXPECT_EQ(fresh->PointForRespawn, respawn);
  EXPECT_EQ(fresh->PointForWrongway, respawn);
  EXPECT_EQ(fresh->waypointsContainer, other->GetComponent<PathController>());
}

TEST_F(WrongWay, TheSignShowsAfterASecondAndTurningBackCancelsTheRespawn) {
  Face(180.0f);
  Frames(50);  // exactly one second: not yet
  EXPECT_TRUE(alert->isWrongWay);
  EXPECT_FALSE(sign->activeSelf());
  Frames(2);
  EXPECT_TRUE(sign->activeSelf());
  Frames(50);
  Face(80.0f);  // less than 90 degrees off the node's direction is the right way
  Frames(1);
  EXPECT_FALSE(alert->isWrongWay);
  EXPECT_FALSE(sign->activeSelf());
  EXPECT_FLOAT_EQ(alert->waitTime, 0.0f);
  Frames(150);
  EXPECT_NE(car->transform().position(), respawn->position()) << "no respawn after turning back";
}

TEST_F(WrongWay, ThreeSecondsTheWrongWayPutTheCarBackOnce) {
  Face(180.0f);
  body->SetVelocity({0.0f, 0.0f, -20.0f});
  Frames(151);  // just over three seconds
  Frames(16);   // and the 0.3 s before the car is put back
  EXPECT_EQ(car->transform().position(), respawn->position());
  EXPECT_EQ(alert->PointForWrongway, respawn);
  EXPECT_FALSE(sign->activeSelf());
  EXPECT_FALSE(alert->isWrongWay);
  EXPECT_FLOAT_EQ(alert->waitTime, 0.0f);
  EXPECT_LT(glm::length(body->velocity()), 1e-3f);
  // Moved away again at once: the single pending respawn has been used up.
  body->SetPosition({0.0f, 0.0f, 0.0f});
  car->transform().SetPosition({0.0f, 0.0f, 0.0f});
  Frames(5);
  EXPECT_EQ(car->transform().position(), Vec3::zero);
}

TEST_F(WrongWay, ARespawnAskedForByTheCarWaitsAFewTenths) {
  alert->RespawnCar();
  Frames(10);
  EXPECT_NE(car->transform().position(), respawn->position());
  Frames(10);
  EXPECT_EQ(car->transform().position(), respawn->position());
}

}  // namespace
}  // namespace hl
