// The off-screen opponent pointer, seen through a camera looking down the +Z axis.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "content/ui/UiElements.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "race_screens/ArrowPoint.h"

namespace hl {
namespace {

class Pointer : public EngineTest {
 protected:
  void SetUp() override {
    Screen::SetSize(1280, 720);
    camera = GameObject::Create("Camera")->AddComponent<Camera>();
    Canvas* canvas = ui::MakeScreenCanvas("HUD", 0);
    GameObject* root = ui::MakeStretched("Arrow_UI", canvas->transform())->gameObject();
    arrow = root->AddComponent<ArrowPoint>();
    arrow->ChaseCam = camera;
    arrow->arrowPointerUI = ui::MakeRect("Pointer", root->transform(), {{0.5f, 0.5f}, {0, 0}, {64, 64}});
    arrow->arrowPointerUI->gameObject()->SetActive(false);
    arrow->Distext = ui::MakeText("Distance", root->transform(), {{0.5f, 0.5f}, {0, 0}, {90, 28}}, "", 20,
                                  Colors::White, TextAnchor::MiddleCenter);
    arrow->player = &GameObject::Create("Player")->transform();
    arrow->player->SetPosition({0, 0, 10});
    arrow->target = &GameObject::Create("Opponent")->transform();
  }
  void TearDown() override {
    Screen::Reset();
    EngineTest::TearDown();
  }
  Camera* camera = nullptr;
  ArrowPoint* arrow = nullptr;
};

TEST_F(Pointer, ShowsOnlyForATargetOffTheScreenAtTheEdgeTowardIt) {
  arrow->target->SetPosition({1, 0, 12});  // in view
  Frames(1);
  EXPECT_FALSE(arrow->arrowPointerUI->gameObject()->activeSelf());
  EXPECT_EQ(arrow->Distext->text, "2");

  arrow->target->SetPosition({80, 0, 10});  // far to the right
  Frames(1);
  ASSERT_TRUE(arrow->arrowPointerUI->gameObject()->activeSelf());
  EXPECT_EQ(arrow->Distext->text, "80");
  const Rect r = arrow->arrowPointerUI->ScreenRect();
  EXPECT_GT(r.x + r.width * 0.5f, 1280.0f * 0.9f) << "at the right edge";
  EXPECT_LE(r.x + r.width, 1280.0f + 0.5f) << "still on the screen";
  EXPECT_NEAR(r.y + r.height * 0.5f, 360.0f, 2.0f) << "on the line toward the target";
  EXPECT_NEAR(arrow->arrowPointerUI->transform().localEulerAngles().z, 0.0f, 0.5f) << "pointing right";

  arrow->target->SetPosition({1, 0, 12});  // back in view: the pointer is left as it was
  Frames(1);
  EXPECT_TRUE(arrow->arrowPointerUI->gameObject()->activeSelf());
}

}  // namespace
}  // namespace hl
