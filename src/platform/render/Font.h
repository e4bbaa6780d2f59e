#pragma once
// The game's two type faces (DejaVu Sans regular and bold), baked once into one shared atlas texture at a
// few pixel sizes with stb_truetype. Texts pick the bake nearest above the size they are shown at on screen
// and scale it down a little.
//
// Sizes are em sizes in canvas units (a Text's fontSize). Measuring uses the faces' own metrics, so widths
// do not depend on which bake draws them and layout code can fit texts before anything is drawn.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/render/Texture.h"

namespace hl {

// Reads one UTF-8 character at `i` and moves past it; malformed bytes read as U+FFFD.
std::uint32_t DecodeUtf8(std::string_view text, std::size_t& i);

class Font {
 public:
  struct Glyph {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad around the pen, in baked pixels, y up
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates
  };
  struct Bake {
    float pixelSize = 0.0f;
    std::vector<Glyph> glyphs;  // by glyph slot
  };

  bool loaded() const { return hasFace; }
  float Ascent(float size) const { return ascent * size; }
  float Descent(float size) const { return descent * size; }  // negative: below the baseline
  float LineHeight(float size) const { return lineHeight * size; }
  // Pen advance from `cp` to `next` (0 at the end of a line), kerning included.
  float Advance(std::uint32_t cp, std::uint32_t next, float size) const;
  // Width of the text up to its first line break.
  float LineWidth(std::string_view text, float size) const;
  // Width of the widest line and height of all lines, wrapped at wrapWidth when it is above 0.
  Vector2 Measure(std::string_view text, float size, float wrapWidth = 0.0f) const;

  // Calls line(begin, end, width) for each line (byte offsets into text), breaking at '\n' and, when
  // wrapWidth is above 0, at the last space that keeps the line inside it (or inside a word too long to
  // fit). The space a line breaks at belongs to no line.
  template <class F>
  void ForEachLine(std::string_view text, float size, float wrapWidth, F&& line) const;

  // The bake to draw text shown at `pixelSize` screen pixels per em.
  const Bake& BakeFor(float pixelSize) const;
  const Glyph& GlyphOf(const Bake& bake, std::uint32_t cp) const { return bake.glyphs[Slot(cp)]; }
  static int Slot(std::uint32_t cp);
  static int SlotCount();

 private:
  friend class FontAtlas;
  bool hasFace = false;
  float ascent = 0.8f, descent = -0.2f, lineHeight = 1.17f;  // per em
  std::vector<float> advances;                               // per slot, per em
  std::vector<std::int16_t> kerns;                           // ASCII pairs, font units
  float unitsPerEm = 1.0f;
  std::vector<Bake> bakes;
};

class FontAtlas {
 public:
  // Bakes on first use; the start-up scene calls it early so the first menu frame does not pay for it.
  static FontAtlas& Get();
  const Font& regular() const { return faces[0]; }
  const Font& bold() const { return faces[1]; }
  const Font& face(bool boldFace) const { return faces[boldFace ? 1 : 0]; }
  const std::shared_ptr<Texture>& texture() const { return atlas; }
  bool ok() const { return faces[0].loaded() && faces[1].loaded(); }

 private:
  FontAtlas();
  Font faces[2];
  std::shared_ptr<Texture> atlas;
};

template <class F>
void Font::ForEachLine(std::string_view text, float size, float wrapWidth, F&& line) const {
  std::size_t start = 0;
  while (start <= text.size()) {
    float width = 0.0f;
    std::size_t i = start, lastSpace = std::string_view::npos;
    float widthAtSpace = 0.0f;
    bool broke = false;
    while (i < text.size()) {
      std::size_t at = i;
      std::uint32_t cp = DecodeUtf8(text, i);
      if (cp == '\n') {
        line(start, at, width);
        start = i;
        broke = true;
        break;
      }
      std::size_t peek = i;
      std::uint32_t next = i < text.size() ? DecodeUtf8(text, peek) : 0;
      float adv = Advance(cp, next == '\n' ? 0 : next, size);
      if (wrapWidth > 0.0f && cp != ' ' && width + adv > wrapWidth && at > start) {
        if (lastSpace != std::string_view::npos) {
          line(start, lastSpace, widthAtSpace);
          start = lastSpace + 1;
        } else {
          line(start, at, width);
          start = at;
        }
        broke = true;
        break;
      }
      if (cp == ' ') {
        lastSpace = at;
        widthAtSpace = width;
      }
      width += adv;
    }
    if (!broke) {
      line(start, text.size(), width);
      return;
    }
  }
}

}  // namespace hl
