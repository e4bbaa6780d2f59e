#pragma once
// A headless scene for the camera rigs: physics without gravity, a GameManager that is never enabled (its
// fields are set by hand, its set-up never runs) and a stand-in player car: a rigid body the tests steer
// by setting its pose and velocity, with a CarController_QV and PlayerInput whose behaviour is switched
// off so that their public speed and steering fields read exactly what the test wrote.
#include "TestEngine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "progress/GlobalManager.h"
#include "race/GameManager.h"
#include "vehicles/CarController_QV.h"
#include "vehicles/PlayerInput.h"

namespace hl {

struct StandInCar {
  GameObject* object = nullptr;
  Rigidbody* body = nullptr;
  CarController_QV* controller = nullptr;
  PlayerInput* input = nullptr;

  // Heading (degrees of yaw) and velocity along the car's own forward axis; `speed` follows the car's
  // own convention of twice the forward velocity.
  void Drive(float yaw, float forwardVelocity, float maximumSpeed = 100.0f) {
    body->SetRotation(Quat::Euler(0.0f, yaw, 0.0f));
    body->SetVelocity(Quat::Euler(0.0f, yaw, 0.0f) * Vec3::forward * forwardVelocity);
    controller->speed = 2.0f * forwardVelocity;
    controller->SpeedPercentage = controller->speed / maximumSpeed;
    controller->isOnGround = true;
  }
  Vector3 position() const { return object->transform().position(); }
};

class CameraSceneTest : public EngineTest {
 protected:
  PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();
  InputSystem& inputs = engine.AddSystem<InputSystem>();
  GlobalManager globalData;
  GameManager* gm = nullptr;
  StandInCar car;

  void SetUp() override {
    GameObject* hub = GameObject::Create("GameManager");
    hub->SetActive(false);
    gm = hub->AddComponent<GameManager>();
    GameManager::Instance = gm;
    car = BuildCar({0.0f, 0.0f, 0.0f});
    gm->PlayerCar = car.controller;
  }
  void TearDown() override {
    GameManager::Instance = nullptr;
    EngineTest::TearDown();
  }

  static StandInCar BuildCar(const Vector3& pos) {
    StandInCar c;
    c.object = GameObject::Create("PlayerCar");
    c.object->tag = "Player";
    c.object->transform().SetPosition(pos);
    c.body = c.object->AddComponentWith<Rigidbody>([](Rigidbody& rb) {
      rb.SetMass(1200.0f);
      rb.useGravity = false;
    });
    c.controller =
        c.object->AddComponentWith<CarController_QV>([](CarController_QV& cc) { cc.SetEnabled(false); });
    c.input = c.object->AddComponentWith<PlayerInput>([](PlayerInput& in) { in.SetEnabled(false); });
    return c;
  }

  static float HorizontalDistance(const Vector3& a, const Vector3& b) {
    return glm::length(Vector2{a.x - b.x, a.z - b.z});
  }
};

}  // namespace hl
