/*
 * Drives a horizontal scroll view with simulated touches and mouse wheel input and checks where
 * its content ends up. Pointer helpers send the input and let the view handle it, and the tests
 * then read the content's anchored x. That x is 0 at the start of the row and -600 at its end,
 * because 1000 units of content move behind a 400-unit view. The normalized position is the same
 * distance divided by 600, from 0 to 1.
 */
#include <vector>

#include "UiTestScene.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"

namespace hl {
namespace {

// A 400 x 100 view centred on the screen (x 440..840) over a 1000-wide row of ten 90-wide buttons; button i
// starts centred on x = 490 + 100 i.
class ScrollRectTest : public UiTest {
 protected:
  // The order of these members matters: the content needs the view, the scroll component is handed
  // both, and the items are placed inside the content.
  Canvas* canvas = MakeCanvas("canvas");
  RectTransform* view = MakeRect("view", *canvas, {0.5f, 0.5f}, {0, 0}, {400, 100});
  RectTransform* content = MakeContent();
  ScrollRect* scroll = view->gameObject()->AddComponentWith<ScrollRect>([this](ScrollRect& s) {
    s.content = content;
    s.viewport = view;
  });
  std::vector<Button*> items = MakeItems();

  RectTransform* MakeContent() {
    RectTransform* c = MakeRect("content", *view, {0, 0.5f}, {0, 0}, {1000, 100});
    // Anchor and pivot both sit on the left edge, so the anchored x directly tells how far the row
    // has been scrolled.
    c->pivot = {0, 0.5f};
    c->gameObject()->AddComponent<Image>()->color = Colors::Clear;  // lets a drag start between items
    return c;
  }
  std::vector<Button*> MakeItems() {
    std::vector<Button*> out;
    for (int i = 0; i < 10; ++i)
      out.push_back(MakeButton("level", *content, {50.0f + 100.0f * i, 50}, {90, 90}));
    return out;
  }
  // Moves in equal steps and ends exactly on toX; Drag(500, 700, 4) visits 550, 600, 650 and 700.
  // The height of 360 is the middle of the view.
  void Drag(float fromX, float toX, int steps) {
    Down({fromX, 360});
    for (int i = 1; i <= steps; ++i) MoveTo({fromX + (toX - fromX) * i / steps, 360});
    Up({toX, 360});
  }
  float ContentX() const { return content->anchoredPosition.x; }
};

TEST_F(ScrollRectTest, DragMovesTheContentWithTheFingerAndCancelsTheClick) {
  Clicks c;
  c.Watch(*items[2]);
  std::vector<float> reported;
  scroll->onValueChanged.Add(this, [&](Vector2 p) { reported.push_back(p.x); });
  // Without inertia the position after the release is exact and can be compared directly.
  scroll->inertia = false;
  // Starts on the centre of item 2, at 490 + 200. The two moves add up to 200 pixels, so the
  // distance covered before the drag was recognised has to count too.
  Down({690, 360});
  MoveTo({650, 360});
  MoveTo({490, 360});
  EXPECT_FLOAT_EQ(ContentX(), -200.0f) << "follows the finger from where it came down";
  EXPECT_TRUE(scroll->IsDragging());
  Up({490, 360});
  EXPECT_EQ(c.downs, 1);
  // The pressed button still gets its release when the drag takes over, just no click; otherwise
  // it would remain held.
  EXPECT_EQ(c.ups, 1);
  EXPECT_EQ(c.clicks, 0);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 200.0f / 600.0f, 1e-5f);
  ASSERT_FALSE(reported.empty());
  EXPECT_NEAR(reported.back(), 200.0f / 600.0f, 1e-5f);
  Frames(20);
  EXPECT_FLOAT_EQ(ContentX(), -200.0f) << "no inertia: it stays";
}

TEST_F(ScrollRectTest, ASmallMovementStillClicksTheItem) {
  Clicks c;
  c.Watch(*items[1]);
  // Five pixels across and two up stay below the distance that begins a drag, so the content must
  // not move at all.
  Down({590, 360});
  MoveTo({595, 362});
  Up({595, 362});
  EXPECT_EQ(c.clicks, 1);
  EXPECT_FLOAT_EQ(ContentX(), 0.0f);
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEndsElasticSpringsBack) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  Drag(500, 700, 4);
  EXPECT_FLOAT_EQ(ContentX(), 0.0f);
  // The finger travels 800 pixels, but the content stops after the 600 it can scroll.
  Drag(800, 0, 8);
  EXPECT_FLOAT_EQ(ContentX(), -600.0f);

  scroll->movementType = ScrollRect::MovementType::Elastic;
  // Returns to the start, and the frames that follow let remaining motion settle before the
  // elastic pull is measured.
  scroll->SetHorizontalNormalizedPosition(0.0f);
  Frames(30);
  Down({500, 360});
  MoveTo({600, 360});
  MoveTo({700, 360});
  const float pulled = ContentX();
  EXPECT_GT(pulled, 0.0f);
  EXPECT_LT(pulled, 200.0f) << "pulled past the end against resistance";
  Up({700, 360});
  Frames(60);
  EXPECT_NEAR(ContentX(), 0.0f, 0.5f) << "and springs back";
}

TEST_F(ScrollRectTest, InertiaCarriesOnAfterReleaseAndDies) {
  // Steady moves of 40 pixels to the left build up a speed for the release to carry on with.
  Down({800, 360});
  MoveTo({760, 360});
  MoveTo({720, 360});
  MoveTo({680, 360});
  Up({640, 360});
  const float released = ContentX();
  Frames(5);
  const float coasting = ContentX();
  EXPECT_LT(coasting, released - 5.0f);
  Frames(300);
  // The speed must become zero and not just shrink towards it.
  EXPECT_FLOAT_EQ(scroll->velocity.x, 0.0f);
  // The half unit of slack allows for a small elastic overshoot at the end of the row.
  EXPECT_GE(ContentX(), -600.5f);
  EXPECT_LE(ContentX(), 0.0f);
}

TEST_F(ScrollRectTest, ItemsOutsideTheViewportCannotBeTapped) {
  EXPECT_NE(view->GetComponent<RectMask2D>(), nullptr);
  Clicks hidden, shown;
  hidden.Watch(*items[4]);  // at x 890, right of the view
  Tap({890, 360});
  EXPECT_EQ(hidden.clicks, 0);
  scroll->SetHorizontalNormalizedPosition(1.0f);  // row at its end: items 6..9 shown
  EXPECT_FLOAT_EQ(ContentX(), -600.0f);
  shown.Watch(*items[7]);
  // At the end of the row item 7 is centred on 490 + 700 - 600 = 590.
  Tap({590, 360});
  EXPECT_EQ(shown.clicks, 1);
}

// The mouse wheel over the view: down (or right) shows what comes next, a notch at a time, never past an
// end; the wheel elsewhere, or over a disabled view, moves nothing.
TEST_F(ScrollRectTest, TheWheelOverTheViewScrollsWithinTheEnds) {
  struct Case {
    Vector2 at, notches;
    float startX, expectX;
  };
  // A notch is worth 60 units, and wheel up and tilt right have opposite signs. Twenty notches
  // would give -300 - 1200 = -1500, which is limited to -600.
  const Case cases[] = {
      {{640, 360}, {0, -1}, 0.0f, -60.0f},       // wheel down
      {{640, 360}, {0, 2}, -300.0f, -180.0f},    // wheel up, two notches
      {{640, 360}, {1, 0}, 0.0f, -60.0f},        // tilted right
      {{640, 360}, {0, -20}, -300.0f, -600.0f},  // stops at the end
      {{640, 360}, {0, 20}, -300.0f, 0.0f},      // and at the start
      {{640, 600}, {0, -1}, -300.0f, -300.0f},   // not over the view
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "at " << c.at.x << "," << c.at.y << " notches " << c.notches.y);
    content->anchoredPosition.x = c.startX;
    InputState::MouseMove(c.at);
    InputState::MouseWheel(c.notches);
    Frames(1);
    EXPECT_FLOAT_EQ(ContentX(), c.expectX);
    Frames(1);
    EXPECT_FLOAT_EQ(ContentX(), c.expectX) << "one frame's notches move it once";
  }
  scroll->SetEnabled(false);
  InputState::MouseWheel({0, -1});
  Frames(1);
  EXPECT_FLOAT_EQ(ContentX(), -300.0f);
}

TEST_F(ScrollRectTest, NormalizedPositionsAndADisabledView) {
  // 0.75 * 600 = 450 units to the left.
  scroll->SetHorizontalNormalizedPosition(0.75f);
  EXPECT_FLOAT_EQ(ContentX(), -450.0f);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.75f);
  EXPECT_EQ(scroll->ViewportScreenRect().xMin(), 440.0f);
  scroll->SetEnabled(false);
  // An enabled view would follow this drag, so the unchanged -450 shows that the disabled one
  // ignores it.
  Drag(800, 500, 6);
  EXPECT_FLOAT_EQ(ContentX(), -450.0f);
}

}  // namespace
}  // namespace hl
