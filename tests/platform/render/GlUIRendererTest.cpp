// The interface drawn by OpenGL into a windowless 640x360 frame (a 1280x720 layout at half scale), checked
// pixel by pixel: panels, fills, text, clipping, fading and order.
#include "GlUiWindow.h"
#include "platform/render/Font.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"

namespace hl {
namespace {

// Each test gets a new hud canvas over a frame that GlUiTestBase clears to white, so white means
// nothing was drawn at that point. Tests build the scene in canvas units, call Draw, then read
// single pixels back with AtUnits.
class GlUiTest : public GlUiTestBase<640, 360> {
 protected:
  Canvas* canvas = nullptr;
  void SetUp() override {
    GlUiTestBase::SetUp();
    // The skip in the base SetUp returns from that function alone, so without this check the
    // canvas would be built with no window.
    if (IsSkipped()) return;
    canvas = MakeCanvas("hud");  // 1280x720 reference: one canvas unit is half a pixel
  }
  // The pixel at canvas point p.
  Color AtUnits(float x, float y) const { return At(static_cast<int>(x * 0.5f), static_cast<int>(y * 0.5f)); }
};

constexpr Color kRed{0.9f, 0.1f, 0.1f, 1}, kBlue{0.1f, 0.2f, 0.9f, 1};

TEST_F(GlUiTest, SlicedPanelKeepsItsCornersAndItsMiddleColour) {
  // 16x16 texels: a 4-texel blue frame around red; at 0.25 texels per unit the frame is 16 units (8 px).
  Sprites::Register("framed", FramedTexture(16, kBlue, kRed), {}, Vector4(4.0f), 0.25f);
  Image* panel = MakeImage("panel", *canvas, {200, 100}, {400, 300}, Colors::White, "framed");
  panel->type = Image::Type::Sliced;
  Draw();
  EXPECT_TRUE(Near(AtUnits(400, 250), kRed)) << "middle";
  EXPECT_TRUE(Near(AtUnits(204, 250), kBlue)) << "left border";
  EXPECT_TRUE(Near(AtUnits(400, 396), kBlue)) << "top border";
  // The panel spans 200..600 by 100..400. Stretched as a whole, its frame would take 4/16 of each
  // side, 100 by 75 units, and this point, 40 units in from the left and the bottom, would be
  // blue. Sliced, the frame ends 16 units in.
  EXPECT_TRUE(Near(AtUnits(240, 140), kRed)) << "a stretched frame would be 100 units wide here";
  EXPECT_TRUE(Near(AtUnits(190, 250), Colors::White)) << "outside";
  EXPECT_EQ(renderer->stats().uiDrawCalls, 1);
}

TEST_F(GlUiTest, HorizontalAndVerticalFillsFromEachOrigin) {
  Image* bar = MakeImage("nitro", *canvas, {200, 200}, {400, 80}, kRed);
  bar->type = Image::Type::Filled;
  // The bar spans 200..600 by 200..280, so half of it ends at x = 400 for horizontal fills and at
  // y = 240 for vertical ones.
  bar->SetFillAmount(0.5f);
  struct Case {
    Image::FillMethod method;
    int origin;
    Vector2 filled, empty;  // canvas points
  };
  const Case cases[] = {
      {Image::FillMethod::Horizontal, Image::kOriginLeft, {300, 240}, {500, 240}},
      {Image::FillMethod::Horizontal, Image::kOriginRight, {500, 240}, {300, 240}},
      {Image::FillMethod::Vertical, Image::kOriginBottom, {400, 210}, {400, 270}},
      {Image::FillMethod::Vertical, Image::kOriginTop, {400, 270}, {400, 210}},
  };
  for (const Case& c : cases) {
    bar->fillMethod = c.method;
    bar->fillOrigin = c.origin;
    Draw();
    SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin);
    EXPECT_TRUE(Near(AtUnits(c.filled.x, c.filled.y), kRed));
    EXPECT_TRUE(Near(AtUnits(c.empty.x, c.empty.y), Colors::White));
  }
  // The loop leaves the bar on a vertical fill from the top, so both fields are set back first.
  // The edge lies at pixel 200; units 396 and 404 are pixels 198 and 202, close on either side.
  bar->fillMethod = Image::FillMethod::Horizontal;
  bar->fillOrigin = Image::kOriginLeft;
  Draw();
  EXPECT_TRUE(Near(AtUnits(396, 240), kRed)) << "just inside the half";
  EXPECT_TRUE(Near(AtUnits(404, 240), Colors::White)) << "just past it";
}

TEST_F(GlUiTest, RadialFillAtAQuarterCoversOneQuadrant) {
  Image* dial = MakeImage("speedometer", *canvas, {400, 200}, {300, 300}, kBlue);
  dial->type = Image::Type::Filled;
  dial->fillMethod = Image::FillMethod::Radial360;
  dial->SetFillAmount(0.25f);
  // Quadrants about the centre (550, 350): lower-left, upper-left, upper-right, lower-right.
  const Vector2 quadrants[4] = {{-60, -80}, {-60, 80}, {60, 80}, {60, -80}};
  struct Case {
    int origin;
    bool clockwise;
    int filled;
  };
  // From the bottom, clockwise on screen runs to the left; from the right, clockwise runs down.
  const Case cases[] = {{0, true, 0}, {0, false, 3}, {1, true, 3}, {2, true, 2}, {3, false, 0}, {3, true, 1}};
  for (const Case& c : cases) {
    dial->fillOrigin = c.origin;
    dial->fillClockwise = c.clockwise;
    Draw();
    // All four quadrants are read, so a fill that is too large fails as well as one in the wrong
    // place. For origin 0 clockwise, (490, 270) must be blue and the other three points white.
    for (int q = 0; q < 4; ++q) {
      Color got = AtUnits(550 + quadrants[q].x, 350 + quadrants[q].y);
      EXPECT_TRUE(Near(got, q == c.filled ? kBlue : Colors::White))
          << "origin " << c.origin << (c.clockwise ? " cw" : " ccw") << " quadrant " << q;
    }
  }
}

TEST_F(GlUiTest, TextInkStaysInsideItsRectangle) {
  if (!FontAtlas::Get().ok()) GTEST_SKIP() << "DejaVu fonts are not installed (fonts-dejavu-core)";
  Text* text = MakeText("place", *canvas, {300, 300}, {240, 120}, "123", 80);
  text->alignment = TextAnchor::MiddleCenter;
  text->bold = true;
  Draw();
  const Rect r = text->rectTransform()->ScreenRect();  // 150..270 x 150..210 pixels
  int inside = 0, outside = 0;
  for (int y = 100; y < 260; ++y)
    for (int x = 100; x < 320; ++x) {
      // The background is white, so a pixel counts as ink once its red is 0.5 or below; fainter
      // edge pixels are passed over. The scan reaches 50 pixels past the rectangle on each side to
      // catch ink that spills out.
      if (At(x, y).r > 0.5f) continue;
      const bool in = x >= r.xMin() && x < r.xMax() && y >= r.yMin() && y < r.yMax();
      (in ? inside : outside)++;
    }
  EXPECT_GT(inside, 150) << "the digits show";
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(renderer->stats().uiDrawCalls, 1);
}

TEST_F(GlUiTest, ScrollViewContentIsClippedAtTheViewportEdge) {
  RectTransform* view = MakeRect("levels", *canvas, {200, 200}, {400, 200});
  ScrollRect* scroll = view->gameObject()->AddComponent<ScrollRect>();  // brings its own RectMask2D
  Image* content = MakeImage("row", *view, {0, 0}, {1200, 200}, kRed);
  scroll->content = content->rectTransform();
  MakeImage("after", *canvas, {700, 200}, {100, 100}, kBlue);  // outside the view: not clipped
  Draw();
  EXPECT_TRUE(Near(AtUnits(594, 300), kRed)) << "inside the viewport";
  EXPECT_TRUE(Near(AtUnits(606, 300), Colors::White)) << "content past the right edge is cut";
  EXPECT_TRUE(Near(AtUnits(194, 300), Colors::White));
  EXPECT_TRUE(Near(AtUnits(750, 250), kBlue));
  // Until now the row began at the view's left edge, so white at 194 proved little. Shifted 300
  // units left it would cover that point, and the clip has to keep it white.
  content->rectTransform()->anchoredPosition.x = -300;  // scrolled: still cut at the left edge
  Draw();
  EXPECT_TRUE(Near(AtUnits(206, 300), kRed));
  EXPECT_TRUE(Near(AtUnits(194, 300), Colors::White));
}

TEST_F(GlUiTest, CanvasGroupAlphaFadesAndAtZeroHides) {
  RectTransform* panel = MakeRect("pause", *canvas, {100, 100}, {400, 400});
  CanvasGroup* group = panel->gameObject()->AddComponent<CanvasGroup>();
  MakeImage("backdrop", *panel, {0, 0}, {400, 400}, Colors::Black);
  // The group sits on the parent and the black image is its child, so the alpha must be passed
  // down. Starting at 0 also checks that a hidden panel comes back.
  group->alpha = 0.0f;
  Draw();
  EXPECT_TRUE(Near(AtUnits(300, 300), Colors::White));
  group->alpha = 0.5f;
  Draw();
  EXPECT_TRUE(Near(AtUnits(300, 300), {0.5f, 0.5f, 0.5f, 1}, 4.0f / 255));
}

TEST_F(GlUiTest, LaterSiblingsAndHigherCanvasesDrawOnTop) {
  MakeImage("under", *canvas, {100, 100}, {200, 200}, kRed);
  MakeImage("over", *canvas, {200, 200}, {200, 200}, kBlue);
  Canvas* popup = MakeCanvas("popup", -1);  // created later, sorted below
  MakeImage("below all", *popup, {0, 0}, {1280, 720}, Colors::Black);
  Draw();
  // This point lies in both squares and takes the later one; (150, 150) lies in the first alone.
  // The black canvas hides neither, though it was created last and covers the whole layout.
  EXPECT_TRUE(Near(AtUnits(250, 250), kBlue));
  EXPECT_TRUE(Near(AtUnits(150, 150), kRed));
  EXPECT_TRUE(Near(AtUnits(800, 600), Colors::Black));
  popup->sortingOrder = 1;
  Draw();
  EXPECT_TRUE(Near(AtUnits(250, 250), Colors::Black));
}

}  // namespace
}  // namespace hl
