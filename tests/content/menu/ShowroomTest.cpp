// The showroom car is a model on a stand: the race model without the race's behaviour, tagged "Player",
// still on the turntable, and a tap on its canopy opens it and a second tap shuts it, while a tap on a
// button in front of it is only the button's.
#include <gtest/gtest.h>

#include "cameras/DragMouseOrbit.h"
#include "menu/support/GarageScene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "vehicles/CarAnimations.h"
#include "vehicles/CarController_QV.h"

namespace hl {
namespace {
using testing::GarageScene;

class ShowroomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.Build();
    ASSERT_TRUE(scene.SettleCar());
    car = scene.garage().ActiveCar;
    ASSERT_NE(car, nullptr);
    canopy = car->GetComponentInChildren<CarAnimations>();
    ASSERT_NE(canopy, nullptr);
  }
  // A mouse click (the mouse is finger 0) at a screen point.
  void Click(Vector2 at) {
    InputState::MouseMove(at);
    InputState::MouseButtonEvent(0, true);
    scene.Frames(1);
    InputState::MouseButtonEvent(0, false);
    scene.Frames(70);  // the swing takes a second
  }
  // The middle of the canopy's glass on screen.
  Vector2 Glass() {
    const auto* box = canopy->GetComponent<BoxCollider>();
    return OnScreen(canopy->transform().TransformPoint(box->center()));
  }
  Vector2 OnScreen(const Vector3& world) {
    const Vector3 p = scene.showroom.camera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }

  GarageScene scene{{{0, 0, true}}};
  GameObject* car = nullptr;
  CarAnimations* canopy = nullptr;
};

TEST_F(ShowroomTest, TheCarIsAStillModelTaggedAsThePlayersWithNoRaceBehaviour) {
  EXPECT_TRUE(car->CompareTag("Player"));
  EXPECT_EQ(car->GetComponentInChildren<CarController_QV>(), nullptr);
  const Vector3 before = car->transform().position();
  scene.Frames(120);
  EXPECT_EQ(car->transform().position(), before) << "nothing pulls it off the stand";
  EXPECT_TRUE(canopy->gameObject()->CompareTag("Player"));
}

TEST_F(ShowroomTest, ATapOnTheCanopyOpensItAndASecondShutsIt) {
  const Vector2 glass = Glass();
  Click(glass);
  EXPECT_TRUE(canopy->isOpen);
  EXPECT_NE(canopy->transform().localRotation(), Quat::identity);
  Click(glass);
  EXPECT_FALSE(canopy->isOpen);
}

TEST_F(ShowroomTest, ATapOnAButtonInFrontOfTheCarLeavesTheCanopyAlone) {
  scene.manager->OpenGarage();
  scene.Frames(30);
  // A button laid over the canopy, as a panel's button may be.
  Button* play = scene.garage().PlayBtn->GetComponent<Button>();
  auto* rect = play->gameObject()->GetComponent<RectTransform>();
  const Vector2 glass = Glass();
  const float scale = scene.garage().canvas->scaleFactor();
  rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
  rect->pivot = {0.5f, 0.5f};
  rect->anchoredPosition = glass / scale;
  scene.Frames(1);
  Click(glass);
  EXPECT_FALSE(canopy->isOpen);
}

// A mouse drag across a quarter of the screen, begun on the car, turns the view about half round the car
// and coasts to a stop; the camera keeps looking at the car.
TEST_F(ShowroomTest, DraggingOverTheCarOrbitsTheViewAroundIt) {
  scene.manager->OpenGarage();
  scene.Frames(30);
  const float quarter = static_cast<float>(Screen::width()) * 0.25f;
  Vector2 at = Glass();
  InputState::MouseMove(at);
  InputState::MouseButtonEvent(0, true);
  scene.Frames(1);
  for (int i = 0; i < 10; ++i) {
    at.x += quarter / 10.0f;
    InputState::MouseMove(at);
    scene.Frames(1);
  }
  InputState::MouseButtonEvent(0, false);
  scene.Frames(120);
  const float turned = scene.showroom.orbit->rotationYAxis;
  EXPECT_GT(turned, 45.0f);
  EXPECT_LT(turned, 270.0f);
  EXPECT_NEAR(scene.showroom.orbit->velocityX, 0.0f, 0.05f) << "the fling has died away";
  const Vector3 toCar =
      glm::normalize(scene.showroom.pivot->position() - scene.showroom.camera->transform().position());
  EXPECT_GT(glm::dot(toCar, scene.showroom.camera->transform().forward()), 0.99f);
}

}  // namespace
}  // namespace hl
