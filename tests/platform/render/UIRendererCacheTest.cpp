// The interface renderer keeps each object's components, its layout and each graphic's triangles between
// frames. Whatever changed, a renderer that has drawn many frames must produce exactly the list a renderer
// built from nothing produces, and must say (by its revision) whether the list changed at all.
#include <functional>

#include "UiDrawScene.h"
#include "platform/render/UIRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"

namespace hl {
namespace {

// The ASSERT macros return from this function only, not from the test that called it, so a caller
// that loops must look for a fatal failure itself. Sizes are asserted first because the loops
// index both lists by the fresh one's length.
void ExpectSameList(const UIDrawList& cached, const UIDrawList& fresh, const char* change) {
  ASSERT_EQ(cached.vertices.size(), fresh.vertices.size()) << change;
  for (std::size_t i = 0; i < fresh.vertices.size(); ++i) {
    const UIVertex &a = cached.vertices[i], &b = fresh.vertices[i];
    // Exact equality is intended: both lists come from the same scene, so a cached position that
    // differs even slightly counts as stale.
    ASSERT_TRUE(a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.r == b.r && a.g == b.g &&
                a.b == b.b && a.a == b.a)
        << change << ": vertex " << i;
  }
  EXPECT_EQ(cached.indices, fresh.indices) << change;
  ASSERT_EQ(cached.batches.size(), fresh.batches.size()) << change;
  for (std::size_t i = 0; i < fresh.batches.size(); ++i) {
    EXPECT_EQ(cached.batches[i].texture, fresh.batches[i].texture) << change << ": batch " << i;
    EXPECT_EQ(cached.batches[i].clip, fresh.batches[i].clip) << change << ": batch " << i;
    EXPECT_EQ(cached.batches[i].firstIndex, fresh.batches[i].firstIndex) << change << ": batch " << i;
    EXPECT_EQ(cached.batches[i].indexCount, fresh.batches[i].indexCount) << change << ": batch " << i;
  }
}

// The scene mixes what the cache has to follow: a sliced image with a text and a filled image
// below it, a mask that cuts a text, and a group on the canvas that affects everything under it.
class UiRendererCacheTest : public UiDrawTest {
 protected:
  void SetUp() override {
    // The base SetUp clears the sprite registry, so the sprites have to be registered after it.
    UiDrawTest::SetUp();
    Screen::SetSize(1280, 720);
    // The border of 4 matches the 4-texel frame that FramedTexture paints.
    Sprites::Register("framed", FramedTexture(32, Colors::Red, Colors::White), {}, Vector4(4.0f));
    Sprites::Register("other", FramedTexture(16, Color(0, 0, 1, 1), Colors::White));
    canvas = MakeCanvas("Hud");
    panel = MakeImage("Panel", *canvas, {100, 100}, {400, 300}, Colors::White, "framed");
    panel->type = Image::Type::Sliced;
    label = MakeText("Label", *panel, {20, 200}, {300, 60}, "Lap 1/3", 28);
    gauge = MakeImage("Gauge", *panel, {20, 20}, {120, 120}, Colors::Green, "other");
    gauge->type = Image::Type::Filled;
    gauge->SetFillAmount(0.4f);
    clipped = MakeRect("Clip", *canvas, {700, 100}, {200, 200});
    clipped->gameObject()->AddComponent<RectMask2D>();
    // The text box runs from -50 to 250 across a mask 200 wide, so it sticks out on both sides.
    inside = MakeText("Inside", *clipped, {-50, 50}, {300, 40}, "a long line that the mask cuts", 20);
    group = canvas->gameObject()->AddComponent<CanvasGroup>();
  }

  // What the cached renderer draws now, compared with a renderer that has never drawn.
  void Compare(const char* change) {
    // Both renderers read the same scene at the same size, one straight after the other, so any
    // difference comes from what the cached one kept.
    cached.Build(Screen::width(), Screen::height());
    UIRenderer fresh;
    fresh.Build(Screen::width(), Screen::height());
    ExpectSameList(cached.drawList(), fresh.drawList(), change);
  }

  // Lives for the whole test, so what it keeps from one Build carries over to the next.
  UIRenderer cached;
  Canvas* canvas = nullptr;
  Image* panel = nullptr;
  Image* gauge = nullptr;
  Text* label = nullptr;
  Text* inside = nullptr;
  RectTransform* clipped = nullptr;
  CanvasGroup* group = nullptr;
};

TEST_F(UiRendererCacheTest, CachedListEqualsAFreshOneAfterEveryKindOfChange) {
  struct Case {
    const char* change;
    std::function<void()> apply;
  };
  // The changes add up and their order matters: "shown again" undoes "hidden", and by the time
  // "other" is registered again with a larger texture, both the panel and the gauge use it. Each
  // step is compared before the next one is applied, so a failure names the change that caused it.
  const Case cases[] = {
      {"text", [&] { label->text = "Lap 2/3"; }},
      {"font size", [&] { label->fontSize = 34; }},
      {"alignment", [&] { label->alignment = TextAnchor::MiddleCenter; }},
      {"fill", [&] { gauge->SetFillAmount(0.75f); }},
      {"fill method", [&] { gauge->fillMethod = Image::FillMethod::Horizontal; }},
      {"colour", [&] { panel->color = Colors::Yellow; }},
      {"button tint", [&] { gauge->tint = Color(0.5f, 0.5f, 0.5f, 1.0f); }},
      {"group alpha", [&] { group->alpha = 0.5f; }},
      {"parent size",
       [&] {
         panel->rectTransform()->sizeDelta = {500, 260};
       }},
      {"parent anchors",
       [&] {
         panel->rectTransform()->SetAnchors({0.1f, 0.1f}, {0.6f, 0.5f});
       }},
      {"tweened position",
       [&] {
         // Moves the transform directly instead of through anchoredPosition, so a cache that
         // watched only the layout fields would miss it.
         panel->transform().SetLocalPosition({30, -10, 0});
       }},
      {"rotation",
       [&] {
         gauge->transform().SetLocalEulerAngles({0, 0, 30});
       }},
      {"scale",
       [&] {
         label->transform().SetLocalScale({0.5f, 1.5f, 1});
       }},
      {"sprite", [&] { panel->sprite = "other"; }},
      {"sprite re-registered",
       [&] { Sprites::Register("other", FramedTexture(64, Color(0, 0, 1, 1), Colors::White)); }},
      {"mask moved",
       [&] {
         clipped->anchoredPosition = {720, 140};
       }},
      {"hidden", [&] { gauge->gameObject()->SetActive(false); }},
      {"shown again", [&] { gauge->gameObject()->SetActive(true); }},
      {"graphic disabled", [&] { label->SetEnabled(false); }},
      {"component added", [&] { clipped->gameObject()->AddComponent<Image>()->color = Color(0, 1, 1, 1); }},
      {"object added",
       [&] {
         MakeText("New", *panel, {200, 20}, {100, 30}, "new", 18);
       }},
      {"screen size", [&] { Screen::SetSize(1920, 1080); }},
  };
  // Fills the cache before the first change; without it the "text" case would compare two first
  // builds.
  Compare("first frame");
  for (const Case& c : cases) {
    c.apply();
    Compare(c.change);
    // Once the lists differ in size, later cases would most likely repeat the same failure under a
    // misleading name.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST_F(UiRendererCacheTest, RevisionChangesExactlyWhenTheListDoes) {
  cached.Build(1280, 720);
  const std::uint64_t first = cached.drawList().revision;
  // A second Build of an untouched scene must keep the number, which lets a reader of the list
  // tell that nothing has to be redone.
  cached.Build(1280, 720);
  EXPECT_EQ(cached.drawList().revision, first) << "nothing changed";
  label->text = "Lap 3/3";
  cached.Build(1280, 720);
  const std::uint64_t afterText = cached.drawList().revision;
  EXPECT_NE(afterText, first);
  gauge->gameObject()->SetActive(false);  // no graphic reshaped, one fewer drawn
  cached.Build(1280, 720);
  EXPECT_NE(cached.drawList().revision, afterText);
  const std::uint64_t hidden = cached.drawList().revision;
  // The new number has to settle too: a hidden object must not count as a change in every later
  // build.
  cached.Build(1280, 720);
  EXPECT_EQ(cached.drawList().revision, hidden);
}

// A component removed and another added in its place may reuse its memory: the renderer must look again.
TEST_F(UiRendererCacheTest, ComponentReplacedOnTheSameObjectIsSeen) {
  // Lets the cache take note of the label before it is destroyed.
  cached.Build(1280, 720);
  // Taken while the label still exists; after the frame below, the label pointer must not be used
  // again.
  GameObject* holder = label->gameObject();
  Destroy(label);
  Frames(1);
  Compare("text removed");
  // Colour and alignment are left at their defaults, so the result also differs from the old label
  // in more than its string.
  Text* again = holder->AddComponent<Text>();
  again->text = "back";
  again->fontSize = 22;
  Compare("text added back");
}

}  // namespace
}  // namespace hl
