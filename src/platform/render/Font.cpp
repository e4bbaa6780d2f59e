/*
 * Bakes two font faces at several sizes into one texture and measures text with their metrics. The
 * atlas constructor reads each file, fills the advance and kerning tables, packs the glyphs and
 * copies the result into the texture. Measuring decodes UTF-8, maps each character to a slot and
 * adds up advances. Slot numbers index both the advances and the glyphs of each bake, so the order
 * set by Slot must match the order of packing.
 */
#include "platform/render/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Debug.h"

namespace hl {
namespace {

constexpr const char* kFontFiles[2] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                       "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
// Bakes about 1.5x apart: a text is drawn from the nearest bake at or above its size, shrunk by at most
// that much with plain bilinear filtering, which keeps small labels sharp (mip levels would blur them).
constexpr float kBakeSizes[] = {13.0f, 19.0f, 28.0f, 42.0f, 64.0f};
constexpr int kAtlasWidth = 2048, kAtlasHeight = 1024;
constexpr int kAsciiFirst = 32, kAsciiCount = 95, kLatinFirst = 160, kLatinCount = 96;
constexpr std::uint32_t kReplacement = '?';

// A file that cannot be opened gives an empty vector, which the atlas constructor treats as a
// failed font.
std::vector<unsigned char> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// `i` must be inside the text, and moves by at least one byte, so loops over it end. The bytes C3
// A9 give (3 << 6) | 0x29 = 233.
std::uint32_t DecodeUtf8(std::string_view s, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b = byte(i++);
  if (b < 0x80) return b;
  int extra = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0) return 0xFFFD;
  std::uint32_t cp = b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so decoding resumes at it: C3 41 reads as U+FFFD and
    // then 'A'.
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

int Font::SlotCount() { return kAsciiCount + kLatinCount; }

// Codes 32 to 126 take slots 0 to 94 and 160 to 255 take 95 to 190, so 233 lands in 168.
// Everything else shares the slot of '?', so the result is always a valid index.
int Font::Slot(std::uint32_t cp) {
  if (cp >= static_cast<std::uint32_t>(kAsciiFirst) &&
      cp < static_cast<std::uint32_t>(kAsciiFirst + kAsciiCount))
    return static_cast<int>(cp) - kAsciiFirst;
  if (cp >= static_cast<std::uint32_t>(kLatinFirst) &&
      cp < static_cast<std::uint32_t>(kLatinFirst + kLatinCount))
    return static_cast<int>(cp) - kLatinFirst + kAsciiCount;
  return static_cast<int>(kReplacement) - kAsciiFirst;
}

float Font::Advance(std::uint32_t cp, std::uint32_t next, float size) const {
  if (!hasFace) return 0.55f * size;  // no font file: rough widths keep layouts usable
  float adv = advances[static_cast<std::size_t>(Slot(cp))];
  auto ascii = [](std::uint32_t c) { return c >= 32 && c < 127; };
  // The table has one row per first character and one column per second, printable ASCII only;
  // other pairs go without kerning.
  if (next && ascii(cp) && ascii(next)) adv += kerns[(cp - 32) * kAsciiCount + (next - 32)] / unitsPerEm;
  return adv * size;
}

float Font::LineWidth(std::string_view text, float size) const {
  float width = 0.0f;
  std::size_t i = 0;
  while (i < text.size()) {
    std::uint32_t cp = DecodeUtf8(text, i);
    if (cp == '\n') break;
    // Looks ahead on a copy, so the next character is still there for the next round. A line break
    // counts as no neighbour.
    std::size_t peek = i;
    std::uint32_t next = i < text.size() ? DecodeUtf8(text, peek) : 0;
    width += Advance(cp, next == '\n' ? 0 : next, size);
  }
  return width;
}

// Empty text still measures one line high, and a trailing line break adds another, because
// ForEachLine reports those empty lines.
Vector2 Font::Measure(std::string_view text, float size, float wrapWidth) const {
  float widest = 0.0f;
  int lines = 0;
  ForEachLine(text, size, wrapWidth, [&](std::size_t, std::size_t, float w) {
    widest = std::max(widest, w);
    ++lines;
  });
  return {widest, static_cast<float>(lines) * LineHeight(size)};
}

// Relies on the bakes being in ascending order and not empty. The 3% slack lets a size of 19.5 use
// the 19 bake (19.5 * 0.97 is about 18.9) instead of shrinking the 28 one. Sizes beyond the
// largest bake use that one, enlarged.
const Font::Bake& Font::BakeFor(float pixelSize) const {
  for (const Bake& b : bakes)
    if (b.pixelSize >= pixelSize * 0.97f) return b;
  return bakes.back();
}

FontAtlas& FontAtlas::Get() {
  static FontAtlas atlas;
  return atlas;
}

FontAtlas::FontAtlas() {
  std::vector<unsigned char> coverage(static_cast<std::size_t>(kAtlasWidth) * kAtlasHeight, 0);
  stbtt_pack_context pack;
  // One packing context serves both faces, so they share a texture. The one pixel of padding keeps
  // bilinear filtering from picking up a neighbouring glyph.
  stbtt_PackBegin(&pack, coverage.data(), kAtlasWidth, kAtlasHeight, 0, 1, nullptr);
  std::vector<stbtt_packedchar> packed(static_cast<std::size_t>(Font::SlotCount()));
  for (int f = 0; f < 2; ++f) {
    std::vector<unsigned char> data = ReadFile(kFontFiles[f]);
    stbtt_fontinfo info;
    // stb keeps a pointer into `data` rather than a copy, so the bytes must live as long as `info`
    // is in use.
    if (data.empty() || !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
      Debug::LogError("FontAtlas: the font '", kFontFiles[f], "' could not be read; texts will not show");
      continue;
    }
    Font& face = faces[f];
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
    // The scale for a one-pixel em is 1 / units per em, so its inverse gives the units. Dividing
    // by it makes the metrics below independent of size.
    face.unitsPerEm = 1.0f / stbtt_ScaleForMappingEmToPixels(&info, 1.0f);
    face.ascent = static_cast<float>(asc) / face.unitsPerEm;
    face.descent = static_cast<float>(desc) / face.unitsPerEm;
    face.lineHeight = static_cast<float>(asc - desc + gap) / face.unitsPerEm;
    face.advances.resize(packed.size());
    for (int s = 0; s < Font::SlotCount(); ++s) {
      // The reverse of Slot: slot 94 is code 126 and slot 95 is code 160.
      int cp = s < kAsciiCount ? s + kAsciiFirst : s - kAsciiCount + kLatinFirst;
      int adv = 0, lsb = 0;
      stbtt_GetCodepointHMetrics(&info, cp, &adv, &lsb);
      face.advances[static_cast<std::size_t>(s)] = static_cast<float>(adv) / face.unitsPerEm;
    }
    face.kerns.resize(static_cast<std::size_t>(kAsciiCount) * kAsciiCount);
    // All 95 * 95 = 9025 pairs are looked up once here, so that Advance only reads a table.
    for (int a = 0; a < kAsciiCount; ++a)
      for (int b = 0; b < kAsciiCount; ++b)
        face.kerns[static_cast<std::size_t>(a * kAsciiCount + b)] =
            static_cast<std::int16_t>(stbtt_GetCodepointKernAdvance(&info, a + kAsciiFirst, b + kAsciiFirst));
    bool packedAll = true;
    for (float px : kBakeSizes) {
      stbtt_pack_range ranges[2] = {};
      // STBTT_POINT_SIZE makes the size an em size, matching the metrics; a plain number would
      // mean the height from ascent to descent.
      ranges[0] = {STBTT_POINT_SIZE(px), kAsciiFirst, nullptr, kAsciiCount, packed.data(), 0, 0};
      // The second range is written right after the first, which makes the position in `packed`
      // equal to the slot.
      ranges[1] = {STBTT_POINT_SIZE(px),        kLatinFirst, nullptr, kLatinCount,
                   packed.data() + kAsciiCount, 0,           0};
      if (!stbtt_PackFontRanges(&pack, data.data(), 0, ranges, 2)) packedAll = false;
      Font::Bake bake;
      bake.pixelSize = px;
      for (const stbtt_packedchar& c : packed) {
        const float iw = 1.0f / kAtlasWidth, ih = 1.0f / kAtlasHeight;
        // stb counts rows from the top; the texture from the bottom.
        bake.glyphs.push_back(
            {c.xoff, -c.yoff2, c.xoff2, -c.yoff, c.x0 * iw, 1.0f - c.y1 * ih, c.x1 * iw, 1.0f - c.y0 * ih});
      }
      face.bakes.push_back(std::move(bake));
    }
    if (!packedAll) Debug::LogError("FontAtlas: '", kFontFiles[f], "' did not fit in the atlas");
    face.hasFace = true;
  }
  stbtt_PackEnd(&pack);
  atlas = std::make_shared<Texture>(kAtlasWidth, kAtlasHeight, false);
  atlas->name = "FontAtlas";
  atlas->wrapMode = TextureWrapMode::Clamp;
  atlas->filterMode = FilterMode::Bilinear;
  // Each texel is white with the coverage as alpha, so a text's colour can tint it. Rows are
  // flipped, as stb's first row is the top and the texture's is the bottom.
  for (int y = 0; y < kAtlasHeight; ++y)
    for (int x = 0; x < kAtlasWidth; ++x)
      atlas->SetPixel(
          x, kAtlasHeight - 1 - y,
          {1, 1, 1,
           coverage[static_cast<std::size_t>(y) * kAtlasWidth + static_cast<std::size_t>(x)] / 255.0f});
  atlas->Apply();
  // A face that failed to load gets one bake of zero-sized glyphs, so BakeFor and GlyphOf still
  // return something valid and the text simply draws nothing.
  for (Font& face : faces)
    if (face.bakes.empty()) face.bakes.push_back({kBakeSizes[0], std::vector<Font::Glyph>(packed.size())});
}

}  // namespace hl
