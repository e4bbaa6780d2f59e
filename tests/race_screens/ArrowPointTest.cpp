// The off-screen opponent pointer, seen through a camera looking down the +Z axis.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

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

// The HUD hangs the distance under the arrow, as its child: whichever way the arrow turns, the number reads
// upright and stays under it.
TEST_F(Pointer, TheDistanceOnTheArrowStaysUprightAndUnderIt) {
  RectTransform* label = arrow->Distext->gameObject()->GetComponent<RectTransform>();
  label->transform().SetParent(&arrow->arrowPointerUI->transform(), false);
  label->anchoredPosition = {0.0f, -44.0f};
  auto centre = [](const Rect& r) { return Vector2(r.x + r.width * 0.5f, r.y + r.height * 0.5f); };
  Vector2 under{0.0f, 0.0f};
  const Vector3 targets[] = {{80, 0, 10}, {-80, 0, 10}, {0, 60, 10}, {-50, -40, 10}};
  for (std::size_t i = 0; i < std::size(targets); ++i) {
    SCOPED_TRACE(i);
    arrow->target->SetPosition(targets[i]);
    Frames(1);
    ASSERT_TRUE(arrow->arrowPointerUI->gameObject()->activeSelf());
    const Quaternion world = label->transform().rotation();
    EXPECT_LT(Quat::Angle(world, Quat::identity), 0.5f) << "upright";
    const Vector2 offset = centre(label->ScreenRect()) - centre(arrow->arrowPointerUI->ScreenRect());
    if (i == 0) under = offset;
    EXPECT_NEAR(offset.x, under.x, 0.5f);
    EXPECT_NEAR(offset.y, under.y, 0.5f);
  }
  EXPECT_GT(std::abs(under.y), 40.0f) << "the label is off the arrow's centre";
}

}  // namespace
}  // namespace hl

namespace hl {
namespace {

// A button at the right edge, where the pointer to an opponent straight to the right would sit: the pointer
// and its distance slide past it along the edge, and give way when the edge has no room.
TEST_F(Pointer, SlidesAlongTheEdgePastTheHudsButtonsAndHidesWhereThereIsNoRoom) {
  RectTransform* label = arrow->Distext->gameObject()->GetComponent<RectTransform>();
  label->transform().SetParent(&arrow->arrowPointerUI->transform(), false);
  label->anchoredPosition = {0.0f, -44.0f};
  arrow->keepClear.push_back(
      ui::MakeRect("QuickRestartBtn", arrow->transform(), {{1.0f, 0.5f}, {-24, 0}, {84, 84}, {1.0f, 0.5f}}));
  arrow->target->SetPosition({80, 0, 10});
  Frames(2);
  ASSERT_TRUE(arrow->arrowPointerUI->gameObject()->activeSelf());
  const Rect button = arrow->keepClear[0]->ScreenRect();
  const Rect pointer = arrow->arrowPointerUI->ScreenRect();
  EXPECT_FALSE(pointer.Overlaps(button));
  EXPECT_FALSE(label->ScreenRect().Overlaps(button));
  EXPECT_GT(pointer.center().x, 1280.0f * 0.9f) << "still at the right edge";
  EXPECT_NEAR(arrow->arrowPointerUI->transform().localEulerAngles().z, 0.0f, 0.5f) << "pointing right";

  arrow->keepClear.push_back(
      ui::MakeRect("TallPanel", arrow->transform(), {{1.0f, 0.5f}, {0, 0}, {60, 720}, {1.0f, 0.5f}}));
  Frames(1);
  EXPECT_FALSE(arrow->arrowPointerUI->gameObject()->activeSelf());
  EXPECT_FALSE(arrow->Distext->gameObject()->activeSelf());
}

}  // namespace
}  // namespace hl
