// The game's painted sprites: every one registered and drawn, and a sheet of them all with some HUD-like
// pieces written to /tmp/hoverline_sprites.png for a person to look at.
#include <filesystem>

#include "../../platform/render/GlUiWindow.h"
#include "content/ui/GameSprites.h"
#include "platform/render/Font.h"
#include "platform/render/Screenshot.h"

namespace hl {
namespace {

// A list kept by hand of the sprites that the sheet shows on a coloured button; a name not in it
// is drawn straight onto its cell. It affects the picture only, not which sprites are checked.
bool IsGlyphIcon(std::string_view name) {
  for (std::string_view n :
       {"pause", "play", "camera", "arrow_left", "arrow_right", "home", "restart", "next", "settings",
        "sound_on", "sound_off", "music", "video", "close", "check", "car"})
    if (n == name) return true;
  return false;
}

TEST(GameSpritesTest, EveryNameIsRegisteredAndPainted) {
  // The registry is shared by the whole process, so sprites left by another test would upset the
  // count below.
  Sprites::Clear();
  std::shared_ptr<Texture> atlas = RegisterGameSprites();
  ASSERT_EQ(Sprites::Count(), static_cast<int>(GameSpriteNames().size()));
  for (const char* name : GameSpriteNames()) {
    const Sprite* s = Sprites::Find(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_EQ(s->texture, atlas) << "one atlas: the interface draws in few batches";
    // Pixels with alpha from 0.05 to 0.95, such as soft edges, count as neither. A 100 by 100
    // sprite therefore needs more than 800 solid and more than 200 clear pixels to pass.
    int opaque = 0, clear = 0;
    for (int y = static_cast<int>(s->rect.y); y < static_cast<int>(s->rect.yMax()); ++y)
      for (int x = static_cast<int>(s->rect.x); x < static_cast<int>(s->rect.xMax()); ++x) {
        const float a = atlas->GetPixel(x, y).a;
        opaque += a > 0.95f;
        clear += a < 0.05f;
      }
    const float area = s->rect.width * s->rect.height;
    EXPECT_GT(opaque, area * 0.08f) << name << " shows something";
    EXPECT_GT(clear, area * 0.02f) << name << " has a shape, not a filled square";
    EXPECT_LT(atlas->GetPixel(static_cast<int>(s->rect.x), static_cast<int>(s->rect.y)).a, 0.05f)
        << name << ": the corner stays clear, so neighbours never bleed in";
  }
  // Sprites do not overlap in the atlas.
  for (std::size_t i = 0; i < GameSpriteNames().size(); ++i)
    for (std::size_t j = i + 1; j < GameSpriteNames().size(); ++j) {
      // Two rectangles overlap only if their ranges cross on both axes. The comparisons are
      // strict, so sprites that merely share an edge, say 0 to 64 and 64 to 128, are accepted.
      const Rect a = Sprites::Find(GameSpriteNames()[i])->rect, b = Sprites::Find(GameSpriteNames()[j])->rect;
      EXPECT_FALSE(a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax())
          << GameSpriteNames()[i] << " and " << GameSpriteNames()[j];
    }
  // Both sprites are drawn sliced in the sheet below, which keeps the border at its size and
  // stretches the middle; with no border the corners would stretch as well.
  EXPECT_GT(Sprites::Find(sprite::kPanel)->border.x, 0.0f);
  EXPECT_GT(Sprites::Find(sprite::kButton)->border.y, 0.0f);
  Sprites::Clear();
}

// Fixes the surface at 1280 by 720. The positions in the sheet and the row width used for the crop
// repeat these numbers, so they have to change together.
class GlGameSpritesTest : public GlUiTestBase<1280, 720> {};

TEST_F(GlGameSpritesTest, SheetOfEverySprite) {
  // Has to come before the images are made, since they refer to their sprites by name.
  RegisterGameSprites();
  Canvas* canvas = MakeCanvas("sheet");
  MakeImage("backdrop", *canvas, {0, 0}, {1280, 720}, {0.16f, 0.2f, 0.3f, 1});
  const Color buttonColours[] = {
      {0.1f, 0.6f, 1, 1}, {0.2f, 0.75f, 0.3f, 1}, {1, 0.55f, 0.1f, 1}, {0.85f, 0.2f, 0.3f, 1}};
  int i = 0;
  for (const char* name : GameSpriteNames()) {
    // Ten cells to a row, filled from the top down with y growing upwards. Sprite 23 goes to
    // column 3, row 2: x = 20 + 372 = 392 and y = 570 - 280 = 290.
    const float x = 20.0f + static_cast<float>(i % 10) * 124.0f,
                y = 720.0f - 150.0f - static_cast<float>(i / 10) * 140.0f;
    Image* back = MakeImage("cell", *canvas, {x, y + 24}, {108, 108}, {1, 1, 1, 0.12f}, sprite::kPanel);
    back->type = Image::Type::Sliced;
    // The button colour cycles with the running index, so it depends on the order of the names and
    // has no meaning for the icon.
    if (IsGlyphIcon(name)) {
      Image* b =
          MakeImage("button", *canvas, {x + 14, y + 38}, {80, 80}, buttonColours[i % 4], sprite::kButton);
      b->type = Image::Type::Sliced;
      MakeImage(name, *canvas, {x + 24, y + 50}, {60, 60}, Colors::White, name)->preserveAspect = true;
    } else {
      Image* img = MakeImage(name, *canvas, {x + 10, y + 34}, {88, 88}, Colors::White, name);
      img->preserveAspect = true;
      // These two are made to be stretched, so they are shown the way they are used.
      if (std::string_view(name) == sprite::kPanel || std::string_view(name) == sprite::kButton)
        img->type = Image::Type::Sliced;
    }
    Text* label = MakeText("label", *canvas, {x - 4, y}, {116, 22}, name, 13, Colors::White);
    label->alignment = TextAnchor::MiddleCenter;
    ++i;
  }
  // HUD pieces: a nitro gauge, a speedometer, stars, a currency bar and texts.
  const float top = 720.0f - 150.0f - 4 * 140.0f + 10.0f;
  Image* gaugeBack =
      MakeImage("gauge back", *canvas, {20, top + 40}, {300, 36}, {0, 0, 0, 0.4f}, sprite::kBar);
  gaugeBack->type = Image::Type::Sliced;
  Image* gauge = MakeImage("gauge", *canvas, {20, top + 40}, {300, 36}, {0.2f, 0.8f, 1, 1}, sprite::kBar);
  gauge->type = Image::Type::Filled;
  gauge->fillMethod = Image::FillMethod::Horizontal;
  // Fills 180 of the 300 units, leaving the dark bar behind visible as the empty part.
  gauge->SetFillAmount(0.6f);
  MakeImage("nitro", *canvas, {330, top + 28}, {60, 60}, Colors::White, sprite::kNitro);
  MakeImage("dial back", *canvas, {410, top}, {120, 120}, {0, 0, 0, 0.35f}, sprite::kRing);
  Image* dial = MakeImage("dial", *canvas, {410, top}, {120, 120}, {1, 0.5f, 0.1f, 1}, sprite::kRing);
  dial->type = Image::Type::Filled;
  // Unlike the gauge, the dial leaves fillMethod at its default.
  dial->SetFillAmount(0.7f);
  Text* speed = MakeText("speed", *canvas, {410, top}, {120, 120}, "187", 34, Colors::White);
  speed->alignment = TextAnchor::MiddleCenter;
  speed->bold = true;
  for (int s = 0; s < 3; ++s)
    MakeImage("star", *canvas, {550.0f + s * 52.0f, top + 30}, {56, 56}, Colors::White,
              s < 2 ? sprite::kStar : sprite::kStarEmpty);
  Image* bar = MakeImage("currency", *canvas, {730, top + 34}, {300, 50}, {0, 0, 0, 0.45f}, sprite::kPanel);
  bar->type = Image::Type::Sliced;
  MakeImage("gold", *canvas, {736, top + 36}, {46, 46}, Colors::White, sprite::kGold);
  MakeText("gold value", *canvas, {786, top + 34}, {90, 50}, "1,250", 24, {1, 0.85f, 0.3f, 1})->alignment =
      TextAnchor::MiddleLeft;
  MakeImage("silver", *canvas, {880, top + 36}, {46, 46}, Colors::White, sprite::kSilver);
  MakeText("silver value", *canvas, {930, top + 34}, {100, 50}, "48,900", 24, Colors::White)->alignment =
      TextAnchor::MiddleLeft;
  Text* place = MakeText("place", *canvas, {1040, top + 40}, {220, 80}, "1st", 64, {1, 0.85f, 0.2f, 1});
  place->bold = true;
  place->alignment = TextAnchor::UpperRight;
  MakeText("timer", *canvas, {1040, top}, {220, 40}, "01:23.45  3/8", 28, Colors::White)->alignment =
      TextAnchor::LowerRight;
  // The same sprites small, as a crowded HUD shows them, and texts at small sizes.
  i = 0;
  for (const char* name : GameSpriteNames()) {
    // Sixteen to a row, 40 apart: sprite 17 lands at x = 320, y = 210.
    const float x = 280.0f + static_cast<float>(i % 16) * 40.0f,
                y = 250.0f - static_cast<float>(i / 16) * 40.0f;
    MakeImage(name, *canvas, {x, y}, {32, 32}, Colors::White, name)->preserveAspect = true;
    ++i;
  }
  MakeText("small", *canvas, {940, 180}, {320, 100},
           "12: Level 3 locked. Win 2 races to open it, then collect every coin on the way", 12,
           Colors::White);
  MakeText("medium", *canvas, {940, 160}, {330, 60}, "Nitro 16: FREE GIFT x2 - Watch video!", 16,
           Colors::White);
  // Everything after this reads the finished frame: the screenshot, the pixels for the crop and
  // the draw call count.
  Draw();
  const std::string path = "/tmp/hoverline_sprites.png";
  ASSERT_TRUE(renderer->SaveScreenshot(path));
  // file_size throws when the file does not exist, so the assertion on saving has to stand before
  // it.
  EXPECT_GT(std::filesystem::file_size(path), 10000u);
  // The variable holds the path to write the crop to; when it is unset, as in an ordinary run,
  // this part is skipped.
  if (const char* zoom =
          std::getenv("HL_ZOOM")) {  // a 4x crop of the small sprites and texts, for a closer look
    std::vector<std::uint8_t> crop;
    const int cx = 935, cy = 150, cw = 320, ch = 140;
    // Integer division repeats each source pixel in a 4 by 4 block without smoothing. Output pixel
    // (5, 9) reads source column 935 + 1 and row 150 + 2. The crop ends at column 1255, inside the
    // 1280 wide row.
    for (int y = 0; y < ch * 4; ++y)
      for (int x = 0; x < cw * 4; ++x)
        for (int k = 0; k < 4; ++k)
          crop.push_back(
              pixels[((static_cast<std::size_t>(cy + y / 4) * 1280) + static_cast<std::size_t>(cx + x / 4)) *
                         4 +
                     k]);
    Screenshot::WritePng(zoom, cw * 4, ch * 4, crop);
  }
  EXPECT_LE(renderer->stats().uiDrawCalls, 80) << "sprites, text and plain quads alternate, but each run is one draw";
  Sprites::Clear();
}

}  // namespace
}  // namespace hl
