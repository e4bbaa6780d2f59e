// The menu car's hinged parts: a tap on a part of the player's car swings it open and shut.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenSystem.h"
#include "vehicles/CarAnimations.h"
#include "vehicles/Car_Animation_Handler.h"

namespace hl {
namespace {

class CarAnimationsTest : public EngineTest {
 protected:
  InputSystem& input = engine.AddSystem<InputSystem>();
  PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();
  TweenSystem& tweens = engine.AddSystem<TweenSystem>();
  Camera* camera = nullptr;
  Car_Animation_Handler* handler = nullptr;

  void SetUp() override {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    // Ten units back from the parts, which all stand at z = 0.
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
  }
  // Makes a one-unit box centred on the given point, so a tap has a collider to hit. The open
  // angle is in degrees about each axis.
  CarAnimations* Part(const char* name, const char* tag, const Vector3& at, const Vector3& open) {
    GameObject* go = GameObject::Create(name);
    go->tag = tag;
    go->transform().SetPosition(at);
    go->AddComponentWith<BoxCollider>([](BoxCollider& b) { b.SetSize({1, 1, 1}); });
    return go->AddComponentWith<CarAnimations>([&](CarAnimations& c) { c.req_angleAmount = open; });
  }
  // Projects a world point to the screen and clicks there. Press and release each get a frame of
  // their own, so code that samples the button once a frame sees both changes.
  void Tap(const Vector3& at) {
    const Vector3 screen = camera->WorldToScreenPoint(at);
    InputState::MouseMove({screen.x, screen.y});
    InputState::MouseButtonEvent(0, true);
    Frames(1);
    InputState::MouseButtonEvent(0, false);
    Frames(1);
  }
  static float Yaw(const CarAnimations* part) { return part->transform().localEulerAngles().y; }
};

TEST_F(CarAnimationsTest, ATapOnThePlayersCarSwingsThePartOpenAndShut) {
  CarAnimations* door = Part("Door", "Player", {0, 0, 0}, {0, 60, 0});
  CarAnimations* sign = Part("Sign", "Untagged", {3, 0, 0}, {0, 45, 0});
  // Created after both parts, and its list holds the untagged sign as well. The tag therefore
  // matters when a tap is handled, not when the parts are gathered.
  handler = GameObject::Create("Handler")->AddComponent<Car_Animation_Handler>();
  EXPECT_EQ(handler->carObj.size(), 2u) << "every part in the scene";
  Frames(2);

  Tap({0, 0, 0});
  EXPECT_TRUE(door->isOpen);
  Frames(60);
  EXPECT_NEAR(Yaw(door), 60.0f, 0.1f) << "open after a second";
  Tap({0, 0, 0});
  EXPECT_FALSE(door->isOpen);
  Frames(60);
  EXPECT_NEAR(Yaw(door), 0.0f, 0.1f);

  Tap({3, 0, 0});
  EXPECT_FALSE(sign->isOpen) << "only the player's car answers";
  // The door's box reaches only from -0.5 to 0.5 in height, so a tap at y = 5 passes above it.
  Tap({0, 5, 0});
  EXPECT_FALSE(door->isOpen) << "a tap on nothing";

  // Opens the door again, so that switching off the handler has an open part to close.
  Tap({0, 0, 0});
  Frames(60);
  handler->gameObject()->SetActive(false);
  EXPECT_FALSE(door->isOpen) << "every part closes with the handler";
  Frames(60);
  EXPECT_NEAR(Yaw(door), 0.0f, 0.1f);
}

TEST_F(CarAnimationsTest, APartShownAgainStartsClosed) {
  CarAnimations* hood = Part("Hood", "Player", {0, 0, 0}, {-40, 0, 0});
  Frames(1);
  hood->Toggle();
  Frames(60);
  // DeltaAngle gives the signed difference from zero, so an angle stored as 320 degrees compares
  // as -40.
  EXPECT_NEAR(Mathf::DeltaAngle(0.0f, hood->transform().localEulerAngles().x), -40.0f, 0.1f);
  // No handler exists in this test, so the reset must come from the part's own handling of being
  // hidden and shown.
  hood->gameObject()->SetActive(false);
  hood->gameObject()->SetActive(true);
  EXPECT_FALSE(hood->isOpen);
  Frames(60);
  EXPECT_NEAR(hood->transform().localEulerAngles().x, 0.0f, 0.1f);
}

}  // namespace
}  // namespace hl
