// The interface geometry the renderer builds each frame, checked through the null renderer: layout at
// several screen sizes, batching, order, fills and slices, texts and the sprite registry.
#include <algorithm>
#include <cmath>

#include "UiDrawScene.h"
#include "platform/core/Debug.h"
#include "platform/render/Font.h"
#include "platform/render/NullRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"

namespace hl {
namespace {

class UiRendererTest : public UiDrawTest {
 protected:
  // Added to the engine as a system, so every Frames call draws through it, and list() then shows
  // the geometry of the latest frame.
  NullRenderer& renderer = engine.AddSystem<NullRenderer>();
  const UIDrawList& list() const { return renderer.interfaceDrawList(); }

  // Bounds of vertices [first, first + count).
  Rect Bounds(std::size_t first, std::size_t count) const {
    // Starts inside out so that the first vertex sets both corners. With a count of zero the
    // result stays inverted, so callers check for an empty list first.
    Vector2 lo(1e30f), hi(-1e30f);
    for (std::size_t i = first; i < first + count; ++i) {
      lo = glm::min(lo, Vector2(list().vertices[i].x, list().vertices[i].y));
      hi = glm::max(hi, Vector2(list().vertices[i].x, list().vertices[i].y));
    }
    return Rect::MinMax(lo, hi);
  }
  // A 200x100 image at (100, 100) with a 32x32 sprite whose borders are 16 canvas units wide.
  Image* BorderedImage(Image::Type type) {
    // Borders of 8 texels at a scale of 0.5 give 8 / 0.5 = 16 canvas units, while in texture
    // coordinates they remain 8 / 32 = 0.25.
    Sprites::Register("frame", std::make_shared<Texture>(32, 32), {}, Vector4(8.0f), 0.5f);
    Image* image = MakeImage("framed", *MakeCanvas("menu"), {100, 100}, {200, 100}, Colors::White, "frame");
    image->type = type;
    return image;
  }
  // Sums half the absolute cross product of each triangle. Winding therefore does not matter, but
  // overlapping triangles count twice, so an exact total also shows that the pieces do not
  // overlap.
  float TriangleArea() const {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < list().indices.size(); i += 3) {
      const UIVertex& a = list().vertices[list().indices[i]];
      const UIVertex& b = list().vertices[list().indices[i + 1]];
      const UIVertex& c = list().vertices[list().indices[i + 2]];
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
  }
};

TEST_F(UiRendererTest, ReferenceLayoutScalesToTheWindowAsTheScalerSays) {
  struct Case {
    int w, h;
    float match, scale;
  };
  // The scales follow from a reference size of 1280x720. At 2400x1080 the width ratio is 1.875 and
  // the height ratio 1.5; match 0 takes the first, match 1 the second, and 0.5 their geometric
  // mean, sqrt(1.875 * 1.5) = 1.677. A plain average would give 1.6875 and fail.
  const Case cases[] = {{1280, 720, 0, 1},
                        {1920, 1080, 0, 1.5f},
                        {2400, 1080, 0, 1.875f},
                        {2400, 1080, 0.5f, 1.6770510f},
                        {2400, 1080, 1, 1.5f}};
  for (const Case& c : cases) {
    Screen::SetSize(c.w, c.h);
    Canvas* canvas = MakeCanvas("hud", 0, c.match);
    // A 200x100 badge 20 units in from the top-right corner, and a backdrop over the whole canvas.
    RectTransform* badge = MakeRect("badge", *canvas, {-20, -20}, {200, 100});
    // With anchors and pivot all in the top-right corner, the position of -20 measures inward from
    // that corner at any window size.
    badge->anchorMin = badge->anchorMax = badge->pivot = Vector2(1.0f);
    badge->gameObject()->AddComponent<Image>();
    MakeRect("backdrop", *canvas, {0, 0}, {0, 0})->Stretch();
    // The badge was added first, so child 1 is the backdrop.
    canvas->transform().GetChild(1)->gameObject()->AddComponent<Image>();
    Frames(1);
    // Two plain quads of four vertices in sibling order: 0 to 3 are the badge and 4 to 7 the
    // backdrop.
    ASSERT_EQ(list().vertices.size(), 8u);
    const float s = c.scale;
    Rect b = Bounds(0, 4);
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
    // At 1920x1080 the scale is 1.5, so the right edge lies at 1920 - 30 = 1890 and the badge is
    // 300 wide.
    EXPECT_NEAR(b.xMax(), c.w - 20 * s, 0.01f);
    EXPECT_NEAR(b.yMax(), c.h - 20 * s, 0.01f);
    EXPECT_NEAR(b.width, 200 * s, 0.01f);
    EXPECT_NEAR(b.height, 100 * s, 0.01f);
    b = Bounds(4, 4);
    EXPECT_NEAR(b.xMin(), 0, 0.01f);
    EXPECT_NEAR(b.yMin(), 0, 0.01f);
    EXPECT_NEAR(b.xMax(), c.w, 0.01f);
    EXPECT_NEAR(b.yMax(), c.h, 0.01f);
    EXPECT_EQ(list().screenWidth, c.w);
    // Without removing the canvas and running a frame, the next case would find this one's quads
    // in its list as well.
    Destroy(canvas->gameObject());
    Frames(1);
  }
}

TEST_F(UiRendererTest, BatchesBreakOnlyAtTextureAndClipChanges) {
  // Both sprites are cut from this one texture, so going from one to the other must not start a
  // new batch.
  auto sheet = std::make_shared<Texture>(8, 8);
  Sprites::Register("a", sheet, {0, 0, 4, 4});
  Sprites::Register("b", sheet, {4, 4, 4, 4});
  auto other = std::make_shared<Texture>(8, 8);
  Sprites::Register("other", other);
  Canvas* canvas = MakeCanvas("menu");
  for (int i = 0; i < 4; ++i)  // sprites of one sheet: one draw call
    MakeImage("item", *canvas, {i * 50.0f, 0}, {40, 40}, Colors::White, i % 2 ? "a" : "b");
  Frames(1);
  EXPECT_EQ(renderer.stats().uiDrawCalls, 1);
  // Four quads of two triangles each.
  EXPECT_EQ(renderer.stats().uiTriangles, 8);
  EXPECT_EQ(renderer.stats().drawCalls, 1) << "interface draws count in the frame's total";
  ASSERT_EQ(list().batches.size(), 1u);
  EXPECT_EQ(list().batches[0].texture, sheet.get());

  MakeImage("plain", *canvas, {0, 50}, {40, 40});
  MakeImage("plain2", *canvas, {50, 50}, {40, 40});           // joins the plain run before it
  MakeText("label", *canvas, {0, 100}, {200, 40}, "Go", 20);  // the font atlas
  MakeImage("icon", *canvas, {0, 200}, {40, 40}, Colors::White, "a");
  MakeImage("badge", *canvas, {50, 200}, {40, 40}, Colors::White, "other");
  RectTransform* view = MakeRect("view", *canvas, {0, 300}, {100, 100});
  view->gameObject()->AddComponent<RectMask2D>();
  MakeImage("row", *view, {0, 0}, {100, 30}, Colors::White, "other");
  Frames(1);
  // In drawing order: sheet, plain, font, sheet, other, and other under the mask. The sheet comes
  // up twice because batches are not reordered to join equal textures, which would change what
  // lies on top. Asserted, since the lines below index up to batch 5.
  ASSERT_EQ(renderer.stats().uiDrawCalls, 6);
  EXPECT_EQ(list().batches[1].texture, nullptr) << "plain quads run apart, with a white texture";
  // Two quads of six indices, so both plain images landed in one batch.
  EXPECT_EQ(list().batches[1].indexCount, 12u);
  if (FontAtlas::Get().ok()) {
    EXPECT_EQ(list().batches[2].texture, FontAtlas::Get().texture().get());
  }
  EXPECT_EQ(list().batches[3].texture, sheet.get());
  EXPECT_EQ(list().batches[4].texture, other.get());
  EXPECT_FALSE(list().batches[4].clip.on);
  EXPECT_TRUE(list().batches[5].clip.on) << "same texture, but clipped";
  // The clip is the mask's own rectangle, 100 high, not that of the row inside it, which is only
  // 30 high.
  EXPECT_EQ(list().batches[5].clip.y, 300);
  EXPECT_EQ(list().batches[5].clip.height, 100);
}

TEST_F(UiRendererTest, HiddenFadedAndDisabledElementsDrawNothing) {
  Canvas* canvas = MakeCanvas("menu");
  MakeImage("shown", *canvas, {0, 0}, {10, 10});
  Image* off = MakeImage("disabled", *canvas, {0, 0}, {10, 10});
  off->SetEnabled(false);
  MakeImage("inactive", *canvas, {0, 0}, {10, 10})->gameObject()->SetActive(false);
  // Fully transparent by its own colour; the "faded" branch below reaches zero through its group
  // instead.
  MakeImage("clear", *canvas, {0, 0}, {10, 10}, Colors::Clear);
  RectTransform* faded = MakeRect("faded", *canvas, {0, 0}, {50, 50});
  faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;
  MakeImage("under faded", *faded, {0, 0}, {10, 10});
  RectTransform* half = MakeRect("half", *canvas, {0, 0}, {50, 50});
  half->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Image* dim = MakeImage("under half", *half, {0, 0}, {10, 10}, {1, 1, 1, 0.5f});
  // Spans x from -500 to -490, wholly left of the screen.
  MakeImage("offscreen", *canvas, {-500, 0}, {10, 10});
  Canvas* nested = MakeRect("nested", *canvas, {0, 0}, {50, 50})->gameObject()->AddComponent<Canvas>();
  MakeImage("in nested", *nested, {0, 0}, {10, 10});
  // Disabling a nested canvas takes the images below it out of the list, though those images are
  // still enabled themselves.
  nested->SetEnabled(false);
  Frames(1);
  ASSERT_EQ(list().vertices.size(), 8u) << "only 'shown' and 'under half'";
  // Vertex 4 is the first of the second quad. 0.5 * 0.5 * 255 = 63.75, which rounds to 64.
  EXPECT_EQ(list().vertices[4].a, 64) << "colour alpha × group alpha: 0.5 × 0.5";
  dim->tint = {1, 0, 0, 1};  // a button's state colour multiplies in
  Frames(1);
  EXPECT_EQ(list().vertices[4].g, 0);
}

TEST_F(UiRendererTest, CanvasesInSortOrderAndLaterSiblingsOnTop) {
  // Created first but sorted after the hud, so drawing in creation order would fail.
  Canvas* top = MakeCanvas("popup", 5);
  MakeImage("popup", *top, {0, 0}, {10, 10}, {0, 0, 1, 1});
  Canvas* bottom = MakeCanvas("hud", 0);
  MakeImage("first", *bottom, {0, 0}, {10, 10}, {1, 0, 0, 1});
  RectTransform* group = MakeRect("group", *bottom, {0, 0}, {10, 10});
  MakeImage("child", *group, {0, 0}, {10, 10}, {0, 1, 0, 1});
  Canvas* own = MakeRect("sorted apart", *bottom, {0, 0}, {10, 10})->gameObject()->AddComponent<Canvas>();
  // A nested canvas normally draws at its place within the parent; with overrideSorting its own
  // order of 9 puts it even above the popup's 5.
  own->overrideSorting = true;
  own->sortingOrder = 9;
  MakeImage("on top of all", *own, {0, 0}, {10, 10}, {1, 1, 0, 1});
  Frames(1);
  ASSERT_EQ(list().vertices.size(), 16u);
  auto colour = [&](int quad) {
    // Every image here is one quad, so quad n starts at vertex 4n. Later quads are painted over
    // earlier ones.
    const UIVertex& v = list().vertices[static_cast<std::size_t>(quad) * 4];
    return glm::ivec3(v.r, v.g, v.b);
  };
  EXPECT_EQ(colour(0), glm::ivec3(255, 0, 0));
  EXPECT_EQ(colour(1), glm::ivec3(0, 255, 0));
  EXPECT_EQ(colour(2), glm::ivec3(0, 0, 255));
  EXPECT_EQ(colour(3), glm::ivec3(255, 255, 0));
  // The group now comes before "first", so its green child moves from the second quad to the
  // first.
  group->transform().SetAsFirstSibling();
  Frames(1);
  EXPECT_EQ(colour(0), glm::ivec3(0, 255, 0));
}

TEST_F(UiRendererTest, SlicedKeepsBordersAndShrinksThemWhenTooSmall) {
  Image* panel = BorderedImage(Image::Type::Sliced);
  Frames(1);
  // Nine pieces of four vertices each.
  ASSERT_EQ(list().vertices.size(), 36u);
  std::vector<float> xs, us;
  for (const UIVertex& v : list().vertices) {
    xs.push_back(v.x);
    us.push_back(v.u);
  }
  // Across the image the cuts fall at 100 + 16 and 300 - 16, and the matching texture coordinates
  // at 8 / 32 and 24 / 32. The values are looked up exactly, so a rounding error in them would
  // also fail.
  for (float want : {100.0f, 116.0f, 284.0f, 300.0f})
    EXPECT_NE(std::find(xs.begin(), xs.end(), want), xs.end()) << want;
  for (float want : {0.0f, 0.25f, 0.75f, 1.0f})
    EXPECT_NE(std::find(us.begin(), us.end(), want), us.end()) << want;

  panel->GetComponent<RectTransform>()->sizeDelta = {20, 100};  // narrower than both borders
  Frames(1);
  Rect b = Bounds(0, list().vertices.size());
  EXPECT_NEAR(b.width, 20.0f, 1e-4f);
  // If the two 16-unit borders kept their size in a width of 20, the right one would begin at 104,
  // left of where the left one ends at 116, and the middle pieces would be reversed.
  for (std::size_t q = 0; q < list().vertices.size(); q += 4)
    EXPECT_LE(list().vertices[q].x, list().vertices[q + 2].x) << "no quad turned inside out";
}

TEST_F(UiRendererTest, FilledImagesCoverTheirShareOfTheRectangle) {
  Canvas* canvas = MakeCanvas("hud");
  Image* img = MakeImage("gauge", *canvas, {100, 100}, {200, 200});
  img->type = Image::Type::Filled;
  struct Case {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float fill, share;
  };
  using M = Image::FillMethod;
  // Share is the part of the area that should be covered. The radial cases use fills at which
  // angle and area agree: an eighth of a turn from the middle of an edge reaches the corner and
  // covers 100 * 100 / 2 = 5000 of 40000. In between they differ; 0.1 of a turn would cover only
  // about 0.091.
  const Case cases[] = {
      {M::Horizontal, 0, true, 0.3f, 0.3f},  {M::Horizontal, 1, true, 0.3f, 0.3f},
      {M::Vertical, 1, true, 0.7f, 0.7f},    {M::Radial360, 0, true, 0.125f, 0.125f},
      {M::Radial360, 0, true, 0.25f, 0.25f}, {M::Radial360, 1, false, 0.5f, 0.5f},
      {M::Radial360, 2, true, 0.75f, 0.75f}, {M::Radial360, 3, false, 1.0f, 1.0f},
      {M::Radial180, 0, true, 0.5f, 0.5f},   {M::Radial180, 2, false, 1.0f, 1.0f},
      {M::Radial90, 0, true, 0.5f, 0.5f},    {M::Radial90, 3, false, 1.0f, 1.0f},
      {M::Radial360, 0, true, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillClockwise = c.clockwise;
    img->SetFillAmount(c.fill);
    Frames(1);
    EXPECT_NEAR(TriangleArea(), c.share * 200 * 200, 1.0f)
        << "method " << static_cast<int>(c.method) << " origin " << c.origin << " fill " << c.fill;
    // An odd number of triangles has to be padded, for example with an empty one, to keep this
    // true.
    EXPECT_EQ(list().indices.size() % 6, 0u) << "a fan keeps the quads after it on six-index boundaries";
    // A fill of 0 may leave no vertices at all, and Bounds over none would be inverted.
    Rect b = list().vertices.empty() ? Rect{} : Bounds(0, list().vertices.size());
    if (c.fill > 0) {
      EXPECT_GE(b.xMin(), 100 - 1e-3f);
      EXPECT_LE(b.xMax(), 300 + 1e-3f);
    }
  }
}

// A bar with rounded ends, filled part way: the ends keep the sprite's borders (nothing stretched over
// the bar's length), and the fill stops where its share of the bar ends.
TEST_F(UiRendererTest, FilledSlicedBarsKeepTheirEndsAndStopAtTheirShare) {
  Image* bar = BorderedImage(Image::Type::Filled);  // ends of 16 canvas units
  // Where the sliced bar puts each texture coordinate along its 200 units (and, vertically, its 100).
  auto along = [](float d, float length) {
    if (d <= 16.0f) return d / 16.0f * 0.25f;
    if (d >= length - 16.0f) return 0.75f + (d - (length - 16.0f)) / 16.0f * 0.25f;
    return 0.25f + (d - 16.0f) / (length - 32.0f) * 0.5f;
  };
  struct Case {
    Image::FillMethod method;
    int origin;
    float fill;
    Rect covered;
  };
  using M = Image::FillMethod;
  // Covered is the fill's share of the 200x100 bar, measured from the origin's side. A fill of
  // 0.25 from the right covers 50 units starting at x 250, and 0.6 from the top covers 60 units
  // starting at y 140. A fill of 0.05 is 10 units, less than the 16-unit end, so the cut runs
  // through the border itself.
  const Case cases[] = {
      {M::Horizontal, Image::kOriginLeft, 0.5f, {100, 100, 100, 100}},
      {M::Horizontal, Image::kOriginLeft, 0.05f, {100, 100, 10, 100}},  // inside the left end
      {M::Horizontal, Image::kOriginRight, 0.25f, {250, 100, 50, 100}},
      {M::Horizontal, Image::kOriginLeft, 1.0f, {100, 100, 200, 100}},
      {M::Vertical, Image::kOriginBottom, 0.3f, {100, 100, 200, 30}},
      {M::Vertical, Image::kOriginTop, 0.6f, {100, 140, 200, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                    << " fill " << c.fill);
    bar->fillMethod = c.method;
    bar->fillOrigin = c.origin;
    bar->SetFillAmount(c.fill);
    Frames(1);
    ASSERT_FALSE(list().vertices.empty());
    const Rect b = Bounds(0, list().vertices.size());
    EXPECT_NEAR(b.xMin(), c.covered.xMin(), 1e-3f);
    EXPECT_NEAR(b.xMax(), c.covered.xMax(), 1e-3f);
    EXPECT_NEAR(b.yMin(), c.covered.yMin(), 1e-3f);
    EXPECT_NEAR(b.yMax(), c.covered.yMax(), 1e-3f);
    EXPECT_NEAR(TriangleArea(), c.covered.width * c.covered.height, 1.0f);
    // Includes the vertices on the cut. At 0.05 the edge lies at d = 10 and must read 10 / 16 *
    // 0.25 = 0.156; squeezing the whole end into those 10 units would give 0.25 there.
    for (const UIVertex& v : list().vertices) {
      EXPECT_NEAR(v.u, along(v.x - 100.0f, 200.0f), 1e-4f) << "at x " << v.x;
      EXPECT_NEAR(v.v, along(v.y - 100.0f, 100.0f), 1e-4f) << "at y " << v.y;
    }
  }
}

TEST_F(UiRendererTest, MissingSpriteDrawsAPlainRectangleAndWarnsOnce) {
  Canvas* canvas = MakeCanvas("menu");
  MakeImage("icon", *canvas, {0, 0}, {40, 40}, Colors::White, "no_such_icon");
  MakeImage("icon2", *canvas, {50, 0}, {40, 40}, Colors::White, "no_such_icon");
  // Two images over three frames ask for the missing name six times, and only one warning may come
  // of it.
  Frames(3);
  ASSERT_EQ(list().vertices.size(), 8u);
  ASSERT_EQ(list().batches.size(), 1u);
  EXPECT_EQ(list().batches[0].texture, nullptr);
  int warnings = 0;
  for (const std::string& line : Debug::Diagnostics())
    if (line.find("no_such_icon") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
  // A name that was missing earlier must not be remembered as missing: once it is registered, the
  // images pick the sprite up on the next frame.
  Sprites::Register("no_such_icon", std::make_shared<Texture>(4, 4));
  Frames(1);
  ASSERT_EQ(list().batches.size(), 1u);
  EXPECT_NE(list().batches[0].texture, nullptr);
}

TEST(SpritesTest, RegisterFindReplaceAndClear) {
  // There is no fixture here to clear the registry, which is shared by the whole program, so the
  // test empties it before and after.
  Sprites::Clear();
  auto tex = std::make_shared<Texture>(64, 32);
  Sprites::Register("whole", tex);
  // In a 64x32 texture this rectangle runs from (16, 8) to (48, 24), hence 0.25 to 0.75 on both
  // axes. The side borders add up to 80 in a width of 32 and have to be reduced.
  Sprites::Register("part", tex, {16, 8, 32, 16}, {40, 2, 40, 2});
  const Sprite* whole = Sprites::Find("whole");
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->rect.width, 64.0f);
  EXPECT_EQ(whole->uvMax(), Vector2(1.0f));
  const Sprite* part = Sprites::Find("part");
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->uvMin(), Vector2(0.25f, 0.25f));
  EXPECT_EQ(part->uvMax(), Vector2(0.75f, 0.75f));
  EXPECT_LE(part->border.x + part->border.z, part->rect.width) << "borders clamped to the rectangle";
  EXPECT_EQ(Sprites::Find("missing"), nullptr);
  Sprites::Register("part", tex, {0, 0, 8, 8});
  // A pointer from Find stays valid when its name is registered again, and shows the new data.
  // After Clear it must no longer be read.
  EXPECT_EQ(Sprites::Find("part"), part) << "replaced in place";
  EXPECT_EQ(part->rect.width, 8.0f);
  EXPECT_EQ(Sprites::Count(), 2);
  // A null texture leaves no entry that Find could return.
  Sprites::Register("broken", nullptr);
  EXPECT_EQ(Sprites::Find("broken"), nullptr);
  Sprites::Clear();
  EXPECT_EQ(Sprites::Find("whole"), nullptr);
}

class FontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FontAtlas::Get().ok()) GTEST_SKIP() << "DejaVu fonts are not installed (fonts-dejavu-core)";
  }
  // Bound when the fixture is constructed, before SetUp has checked that the fonts loaded, so it
  // is meant for test bodies only; those do not run after a skip.
  const Font& font = FontAtlas::Get().regular();
};

TEST_F(FontTest, MeasuresLinesWrapsAndScales) {
  const float w123 = font.LineWidth("123", 20);
  EXPECT_GT(w123, 20.0f);
  EXPECT_LT(w123, 45.0f);
  EXPECT_NEAR(font.LineWidth("123", 40), 2 * w123, 1e-3f) << "widths scale with the size";
  // Half a unit of tolerance allows for a small difference between single digits and the whole
  // string.
  EXPECT_NEAR(font.LineWidth("1", 20) + font.LineWidth("2", 20) + font.LineWidth("3", 20), w123, 0.5f);
  EXPECT_GT(FontAtlas::Get().bold().LineWidth("Hoverline", 20), font.LineWidth("Hoverline", 20));
  EXPECT_GT(font.LineWidth("1\xC2\xB0", 20), font.LineWidth("1", 20)) << "a degree sign in UTF-8";

  Vector2 two = font.Measure("12\n345", 20);
  // Measure reports the widest line, here "345", and the height of all lines together, while
  // LineWidth stops at the first line break.
  EXPECT_NEAR(two.x, font.LineWidth("345", 20), 1e-3f);
  EXPECT_NEAR(two.y, 2 * font.LineHeight(20), 1e-3f);
  EXPECT_NEAR(font.LineWidth("12\n345", 20), font.LineWidth("12", 20), 1e-3f);

  // Room for "aaa bbb" with one unit to spare, so "ccc" has to move to a second line.
  const float fit = font.LineWidth("aaa bbb", 20) + 1.0f;
  Vector2 wrapped = font.Measure("aaa bbb ccc", 20, fit);
  EXPECT_NEAR(wrapped.y, 2 * font.LineHeight(20), 1e-3f);
  EXPECT_LE(wrapped.x, fit);
  // Three letters fit on a line, so ten break into 3 + 3 + 3 + 1, four lines.
  Vector2 word = font.Measure("aaaaaaaaaa", 20, font.LineWidth("aaa", 20) + 0.5f);
  EXPECT_NEAR(word.y, 4 * font.LineHeight(20), 1e-3f) << "a word longer than the line breaks inside it";
  // Empty text still takes up the height of one line.
  EXPECT_NEAR(font.Measure("", 20).y, font.LineHeight(20), 1e-3f);
}

TEST_F(FontTest, MalformedUtf8ReadsAsReplacementWithoutOverrun) {
  const std::string cut = "a\xE2\x82";  // a three-byte sequence cut short
  // Points at the lead byte 0xE2, which announces three bytes while only two remain. DecodeUtf8
  // moves the index along, and it must stop at the end of the string at the latest.
  std::size_t i = 1;
  EXPECT_EQ(DecodeUtf8(cut, i), 0xFFFDu);
  EXPECT_LE(i, cut.size());
  // The damaged sequence still takes up width, so it is shown as a glyph and not dropped.
  EXPECT_GT(font.LineWidth(cut, 20), font.LineWidth("a", 20));
}

class UiTextTest : public UiRendererTest {
 protected:
  void SetUp() override {
    UiRendererTest::SetUp();
    if (!FontAtlas::Get().ok()) GTEST_SKIP() << "DejaVu fonts are not installed (fonts-dejavu-core)";
  }
};

TEST_F(UiTextTest, GlyphsFollowAlignmentAndMatchTheMeasuredWidth) {
  Canvas* canvas = MakeCanvas("hud");
  Text* t = MakeText("timer", *canvas, {100, 100}, {400, 200}, "1st 00:42", 40);
  // Measured by the font itself, so the expected edges hold whatever the exact glyph widths are.
  const float width = FontAtlas::Get().regular().LineWidth(t->text, 40);
  struct Case {
    TextAnchor anchor;
    float left;  // where the line starts
    float midY;  // rough middle of the ink
  };
  // The box spans 100 to 500 across and 100 to 300 up. A 40-unit line at the top has its middle
  // near 300 - 20 = 280, at the bottom near 120. Centred text starts half its width left of 300,
  // and right-aligned text a full width left of 500.
  const Case cases[] = {{TextAnchor::UpperLeft, 100, 280},
                        {TextAnchor::MiddleCenter, 300 - width / 2, 200},
                        {TextAnchor::LowerRight, 500 - width, 120}};
  for (const Case& c : cases) {
    t->alignment = c.anchor;
    Frames(1);
    ASSERT_FALSE(list().vertices.empty());
    Rect ink = Bounds(0, list().vertices.size());
    // Ink does not fill the line box exactly, since glyphs have space around them and differ in
    // height, hence the loose tolerances.
    EXPECT_NEAR(ink.xMin(), c.left, 6.0f) << static_cast<int>(c.anchor);
    EXPECT_NEAR(ink.xMax(), c.left + width, 6.0f);
    EXPECT_NEAR(ink.center().y, c.midY, 16.0f);
    EXPECT_GE(ink.yMin(), 100.0f);
    EXPECT_LE(ink.yMax(), 300.0f);
  }
  t->text = "a\nb\nc";
  t->alignment = TextAnchor::UpperLeft;
  Frames(1);
  EXPECT_EQ(list().vertices.size(), 12u) << "three glyphs, line breaks draw nothing";
  // Vertex 8 is the first of the third glyph, "c". The y axis points up, so a lower line has the
  // smaller value.
  EXPECT_GT(list().vertices[0].y, list().vertices[8].y) << "later lines lower down";
}

}  // namespace
}  // namespace hl
