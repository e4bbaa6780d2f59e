/*
 * Checks where rectangles end up on the canvas and on the screen. The tests build a few rectangles
 * under a canvas, set anchors, pivot, offsets, scale or rotation, and read the result back
 * directly, mostly without running a frame. Canvas results are in units of a 1280 x 720 layout
 * with y pointing up; screen results are those units times the canvas scale, which depends on the
 * screen size.
 */
#include "UiTestScene.h"

namespace hl {
namespace {

class RectLayoutTest : public UiTest {};

TEST_F(RectLayoutTest, ScalerAtOtherScreenSizes) {
  struct Case {
    int w, h;
    float match, scale;
  };
  // Match 0 scales by width / 1280 and match 1 by height / 720. In between the two are blended as
  // powers: for 2400 x 1080 at 0.5 the result is sqrt(1.875 * 1.5) = 1.67705, not the plain
  // average 1.6875.
  const Case cases[] = {
      {1280, 720, 0.0f, 1.0f},    {1920, 1080, 0.0f, 1.5f},     {1920, 1080, 1.0f, 1.5f},
      {2400, 1080, 0.0f, 1.875f}, {2400, 1080, 1.0f, 1.5f},     {2400, 1080, 0.5f, 1.6770510f},
      {800, 600, 0.0f, 0.625f},   {800, 600, 1.0f, 0.8333333f},
  };
  for (const Case& c : cases) {
    Canvas* canvas = MakeCanvas("c", 0, c.match);
    // The size changes after the canvas exists, so the scale has to follow the screen and can't be
    // fixed at creation.
    Screen::SetSize(c.w, c.h);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
    EXPECT_NEAR(canvas->canvasSize().x, c.w / c.scale, 1e-2f);
    Rect full = canvas->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(full.width, static_cast<float>(c.w), 1e-2f) << "a root canvas covers the screen";
    EXPECT_NEAR(full.height, static_cast<float>(c.h), 1e-2f);
    Destroy(canvas->gameObject());
    Frames(1);
  }
}

TEST_F(RectLayoutTest, AnchorsPivotAndOffsetsAtTwoScreenSizes) {
  Canvas* canvas = MakeCanvas("c");
  // A top bar stretched along the top edge, 80 high, with 10 units of margin left and right.
  RectTransform* bar = MakeRect("bar", *canvas, {0, 1}, {0, 0}, {0, 80});
  // The anchors are spread before the offsets are set, because offsets are distances from the
  // anchors. Passing the present y back into both setters keeps the height of 80.
  bar->anchorMax = {1, 1};
  bar->pivot = {0.5f, 1};
  bar->SetOffsetMin({10, bar->offsetMin().y});
  bar->SetOffsetMax({-10, bar->offsetMax().y});
  // A 200x100 button in the lower-right corner, 20 units in from both edges.
  RectTransform* corner = MakeRect("corner", *canvas, {1, 0}, {-20, 20}, {200, 100});
  corner->pivot = {1, 0};

  Rect r = bar->CanvasRect();
  EXPECT_FLOAT_EQ(r.xMin(), 10.0f);
  EXPECT_FLOAT_EQ(r.xMax(), 1270.0f);
  EXPECT_FLOAT_EQ(r.yMax(), 720.0f);
  EXPECT_FLOAT_EQ(r.yMin(), 640.0f);
  // Offsets count from the anchors, here both on the top edge, so the bar's lower edge is at -80
  // and its upper edge at 0.
  EXPECT_EQ(bar->offsetMin(), Vector2(10, -80));
  EXPECT_EQ(bar->offsetMax(), Vector2(-10, 0));
  r = corner->CanvasRect();
  // The right edge is at 1280 - 20 = 1260, and the width of 200 puts the left edge at 1060.
  EXPECT_FLOAT_EQ(r.xMin(), 1060.0f);
  EXPECT_FLOAT_EQ(r.yMin(), 20.0f);

  Screen::SetSize(2400, 1080);  // wider phone: scale 1.875, canvas 1280 x 576
  // Margins and sizes grow with the scale while the anchors follow the new edges: 10 units become
  // 18.75 pixels and the height of 80 becomes 150.
  r = bar->ScreenRect();
  EXPECT_NEAR(r.xMin(), 10 * 1.875f, 1e-3f);
  EXPECT_NEAR(r.xMax(), 2400 - 10 * 1.875f, 1e-3f);
  EXPECT_NEAR(r.yMax(), 1080.0f, 1e-3f);
  EXPECT_NEAR(r.height, 80 * 1.875f, 1e-3f);
  r = corner->ScreenRect();
  EXPECT_NEAR(r.xMax(), 2400 - 20 * 1.875f, 1e-3f);
  EXPECT_NEAR(r.yMin(), 20 * 1.875f, 1e-3f);
}

TEST_F(RectLayoutTest, StretchedChildFollowsItsParentAndTransformScaleShowsAsFill) {
  Canvas* canvas = MakeCanvas("c");
  RectTransform* panel = MakeRect("panel", *canvas, {0.5f, 0.5f}, {100, 0}, {400, 200});
  RectTransform* fill = MakeRect("fill", *panel, {0, 0}, {0, 0}, {0, 0});
  fill->Stretch();
  fill->pivot = {0, 0.5f};
  // The panel's centre is at 640 + 100 = 740, so it spans 540 to 940 across and 260 to 460
  // upwards, and the stretched child has the same bounds.
  Rect r = fill->CanvasRect();
  EXPECT_FLOAT_EQ(r.xMin(), 540.0f);
  EXPECT_FLOAT_EQ(r.width, 400.0f);
  EXPECT_FLOAT_EQ(r.yMin(), 260.0f);

  // 400 * 0.3 = 120. With the pivot in the middle the left edge would move inwards as the bar
  // shrinks.
  fill->transform().SetLocalScale({0.3f, 1, 0});  // a progress bar filled by its horizontal scale
  r = fill->CanvasRect();
  EXPECT_FLOAT_EQ(r.xMin(), 540.0f) << "scaled about its pivot on the left edge";
  EXPECT_NEAR(r.width, 120.0f, 1e-3f);

  // Moving the parent raises its centre to 410, so the lower edge of parent and child is at 410 -
  // 100 = 310.
  panel->transform().SetLocalPosition({0, 50, 999});  // z is ignored
  EXPECT_FLOAT_EQ(fill->CanvasRect().yMin(), 310.0f);
}

TEST_F(RectLayoutTest, RotationTurnsTheCornersAndScreenPointsMapBack) {
  Canvas* canvas = MakeCanvas("c");
  RectTransform* needle = MakeRect("needle", *canvas, {0.5f, 0.5f}, {0, 0}, {100, 20});
  needle->pivot = {0, 0.5f};
  needle->transform().SetLocalEulerAngles({0, 0, 90});
  Vector2 c[4];
  // Corners run from the lower left over the upper left and upper right to the lower right. The
  // last one, at (100, -10) from the pivot, turns to (10, 100), which is (650, 460) on the canvas.
  needle->GetCanvasCorners(c);
  // Turned a quarter left about the pivot: the far end now points up.
  EXPECT_NEAR(c[3].x, 650.0f, 1e-3f);
  EXPECT_NEAR(c[3].y, 460.0f, 1e-3f);
  EXPECT_NEAR(c[2].x, 630.0f, 1e-3f);
  EXPECT_NEAR(c[2].y, 460.0f, 1e-3f);
  EXPECT_TRUE(needle->ContainsScreenPoint({640, 450}));
  // This point lay inside the needle before it was turned.
  EXPECT_FALSE(needle->ContainsScreenPoint({700, 360}));
  // A scale of 0 can't be undone when the point is mapped back into the rectangle, so the test has
  // to answer false there.
  needle->transform().SetLocalScale({0, 1, 1});
  EXPECT_FALSE(needle->ContainsScreenPoint({640, 361})) << "scaled to nothing holds no point";
}

TEST_F(RectLayoutTest, ScreenToCanvasDividesByTheScale) {
  Canvas* canvas = MakeCanvas("c");
  Screen::SetSize(1920, 1080);
  EXPECT_EQ(UIEventSystem::ScreenToCanvas(*canvas, {960, 540}), Vector2(640, 360));
}

}  // namespace
}  // namespace hl
