/*
 * Draws small square textures from formulas on demand and keeps them by name. A lookup tries the
 * cache first, then the catalogue, which pairs a name with a painter and a decal flag; Paint then
 * runs that painter once per texel and the result is cached. Finish and wrap painters return a
 * colour directly. Decals take two steps: a shape function measures how far inside a point lies,
 * and Shape turns that into fill, rim or clear.
 */
#include "content/TextureLibrary.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "platform/core/MathUtil.h"

namespace hl {
namespace {

constexpr int kSize = 64;
using Painter = std::function<Color(float u, float v)>;

// Samples at texel centres, so u and v run from 0.5/64 to 63.5/64 and never reach 0 or 1. Painters
// that cast u or v to a cell index rely on this to stay within their last cell.
std::shared_ptr<Texture> Paint(const std::string& name, const Painter& painter, bool clamp = false) {
  auto texture = std::make_shared<Texture>(kSize, kSize);
  texture->name = name;
  if (clamp) texture->wrapMode = TextureWrapMode::Clamp;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      texture->SetPixel(x, y, painter((x + 0.5f) / kSize, (y + 0.5f) / kSize));
    }
  }
  texture->Apply();
  return texture;
}

// The clamp lets callers pass a t outside 0 to 1, as Flames and Ice do, without overshooting
// either colour.
Color Mix(const Color& a, const Color& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Color Gray(float g) { return {g, g, g, 1.0f}; }

// --- body finishes: light, so the paint colour multiplied over them reads true -------------------------
Color Plain(float, float) { return Colors::White; }
Color Panels(float u, float v) {
  const bool seam = std::fmod(u * 4.0f, 1.0f) < 0.03f || std::fmod(v * 3.0f, 1.0f) < 0.03f;
  return seam ? Gray(0.62f) : Gray(0.96f - 0.08f * v);
}
// The inner sine shifts the streaks' phase along u so they waver; brightness stays within 0.75 to
// 0.95.
Color Brushed(float u, float v) { return Gray(0.85f + 0.1f * std::sin(v * 90.0f + std::sin(u * 7.0f))); }
Color Grid(float u, float v) {
  const float gx = std::fabs(std::fmod(u * 8.0f, 1.0f) - 0.5f),
              gy = std::fabs(std::fmod(v * 8.0f, 1.0f) - 0.5f);
  return std::max(gx, gy) > 0.45f ? Gray(0.7f) : Gray(0.95f);
}

// --- wraps: full designs shown over white ---------------------------------------------------------------
Color Stripes(float u, float) {
  const float c = std::fabs(u - 0.5f);
  if (c < 0.06f) return {0.95f, 0.95f, 0.95f, 1};
  if (c < 0.16f) return {0.85f, 0.1f, 0.12f, 1};
  return {0.08f, 0.1f, 0.2f, 1};
}
// Each of the 16 by 16 cells is 4 texels wide and ramps from dark to light, along u in even cells
// and along v in odd ones, which gives the woven look.
Color Carbon(float u, float v) {
  const int cx = static_cast<int>(u * 16.0f), cy = static_cast<int>(v * 16.0f);
  const float fu = u * 16.0f - cx, fv = v * 16.0f - cy;
  const bool weave = (cx + cy) % 2 == 0;
  return Gray(0.08f + 0.12f * (weave ? fu : fv));
}
Color Flames(float u, float v) {
  // Tongues licking back from the nose (v = 1) towards the tail.
  const float edge = 0.55f + 0.18f * std::sin(u * 25.0f) + 0.08f * std::sin(u * 61.0f + 1.3f);
  // The edge wanders between 0.29 and 0.81. The tests run from the tail upwards: dark ground, an
  // orange rim 0.12 deep, then yellow turning orange over the next third of v.
  if (v < edge - 0.12f) return {0.1f, 0.1f, 0.12f, 1};
  if (v < edge) return {0.95f, 0.35f, 0.05f, 1};
  return Mix({1.0f, 0.85f, 0.1f, 1}, {1.0f, 0.45f, 0.05f, 1}, (v - edge) * 3.0f);
}
Color Camo(float u, float v) {
  const float n =
      std::sin(u * 13.0f + std::sin(v * 9.0f) * 2.0f) + std::sin(v * 11.0f + std::sin(u * 7.0f) * 2.5f);
  // The sum n lies within -2 to 2 and the first threshold passed wins, so these tests must stay in
  // descending order.
  if (n > 0.8f) return {0.23f, 0.27f, 0.15f, 1};
  if (n > -0.2f) return {0.42f, 0.45f, 0.27f, 1};
  if (n > -1.0f) return {0.55f, 0.5f, 0.36f, 1};
  return {0.15f, 0.14f, 0.1f, 1};
}
Color Checker(float u, float v) {
  return (static_cast<int>(u * 8.0f) + static_cast<int>(v * 8.0f)) % 2 == 0 ? Gray(0.95f) : Gray(0.07f);
}
// Both halves use the same colour at v = 0.5, where the first t reaches 1 and the second starts at
// 0, so no seam shows.
Color Sunset(float, float v) {
  return v < 0.5f ? Mix({0.35f, 0.05f, 0.45f, 1}, {0.95f, 0.3f, 0.3f, 1}, v * 2.0f)
                  : Mix({0.95f, 0.3f, 0.3f, 1}, {1.0f, 0.8f, 0.25f, 1}, v * 2.0f - 1.0f);
}
Color Ice(float u, float v) {
  const float shard = 0.06f * std::sin((u + v) * 40.0f);
  return Mix({0.05f, 0.25f, 0.55f, 1}, {0.85f, 0.95f, 1.0f, 1}, v + shard);
}

// --- decals: a white-rimmed shape on transparent ground --------------------------------------------------
Color Shape(float inside, const Color& fill) {
  if (inside > 0.08f) return fill;
  if (inside > 0.0f) return Colors::White;
  return Colors::Clear;
}
float Star(float u, float v) {
  const float x = u - 0.5f, y = v - 0.5f;
  const float r = std::sqrt(x * x + y * y), a = std::atan2(y, x);
  // The cosine's absolute value peaks every 72 degrees, giving five points. Cubing narrows them;
  // the radius runs from 0.22 in the notches to 0.42 at the tips, short of the texture's border at
  // 0.5.
  const float edge = 0.22f + 0.2f * std::pow(std::fabs(std::cos(a * 2.5f)), 3.0f);
  return (edge - r) * 4.0f;
}
float Ring(float u, float v) {
  const float r = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f));
  // Positive for radii between 0.23 and 0.43.
  return (0.1f - std::fabs(r - 0.33f)) * 4.0f;
}
float Bolt(float u, float v) {
  // A zig-zag band: its centre line moves right as it climbs, then steps back in the middle.
  const float centre = v > 0.5f ? 0.3f + (v - 0.5f) * 0.6f : 0.45f + v * 0.6f;
  // The -1 cuts the band off at both ends, without a white rim there because the value jumps
  // straight past the rim's range.
  return v > 0.08f && v < 0.92f ? (0.1f - std::fabs(u - centre)) * 4.0f : -1.0f;
}
float Chevron(float u, float v) {
  // Distance is measured along v from a V whose lowest point is at (0.5, 0.35), not at right
  // angles to its arms.
  const float d = std::fabs(v - 0.35f - std::fabs(u - 0.5f) * 0.9f);
  return std::fabs(u - 0.5f) < 0.42f ? (0.1f - d) * 4.0f : -1.0f;
}
// Seven-segment digits: segments a..g as bits 0..6.
constexpr int kDigitSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
// Each segment is a rectangle whose measure is the smaller of its distances to the long and short
// sides; the largest over the lit segments joins them. For 7, 0x07 lights bits 0 to 2: the top bar
// and both right strokes. The digit indexes the table directly, so it must be 0 to 9.
float Digit(int digit, float u, float v) {
  const int s = kDigitSegments[digit];
  const float t = 0.12f;  // half thickness
  auto horizontal = [&](float y) { return std::min(t - std::fabs(v - y), 0.32f - std::fabs(u - 0.5f)); };
  auto vertical = [&](float x, float y0, float y1) {
    return std::min(t - std::fabs(u - x), (y1 - y0) / 2.0f - std::fabs(v - (y0 + y1) / 2.0f));
  };
  const float segments[7] = {horizontal(0.85f), vertical(0.8f, 0.5f, 0.85f), vertical(0.8f, 0.15f, 0.5f),
                             horizontal(0.15f), vertical(0.2f, 0.15f, 0.5f), vertical(0.2f, 0.5f, 0.85f),
                             horizontal(0.5f)};
  float inside = -1.0f;
  for (int i = 0; i < 7; ++i) {
    if (s & (1 << i)) inside = std::max(inside, segments[i]);
  }
  return inside;
}
// Expects a number of zero or more, and from 100 up shows just the last two digits: 123 gives 12 %
// 10 = 2 and 3.
float Number(int number, float u, float v) {
  if (number < 10) return Digit(number, u, v);
  // Two digits side by side, each squeezed into half the width.
  return u < 0.5f ? Digit(number / 10 % 10, u * 2.0f, v) : Digit(number % 10, u * 2.0f - 1.0f, v);
}

struct Entry {
  Painter painter;
  bool decal = false;
};

// Built on the first call. The transparent comparator std::less<> lets a string_view be looked up
// without making a std::string.
const std::map<std::string, Entry, std::less<>>& Catalogue() {
  static const std::map<std::string, Entry, std::less<>> entries = {
      {"body_plain", {Plain}},
      {"body_panels", {Panels}},
      {"body_brushed", {Brushed}},
      {"body_grid", {Grid}},
      {"wrap_stripes", {Stripes}},
      {"wrap_carbon", {Carbon}},
      {"wrap_flames", {Flames}},
      {"wrap_camo", {Camo}},
      {"wrap_checker", {Checker}},
      {"wrap_sunset", {Sunset}},
      {"wrap_ice", {Ice}},
      {"decal_star",
       {[](float u, float v) {
          return Shape(Star(u, v), {0.95f, 0.75f, 0.1f, 1});
        },
        true}},
      {"decal_ring",
       {[](float u, float v) {
          return Shape(Ring(u, v), {0.1f, 0.6f, 0.95f, 1});
        },
        true}},
      {"decal_bolt",
       {[](float u, float v) {
          return Shape(Bolt(u, v), {1.0f, 0.9f, 0.2f, 1});
        },
        true}},
      {"decal_chevron",
       {[](float u, float v) {
          return Shape(Chevron(u, v), {0.9f, 0.15f, 0.15f, 1});
        },
        true}},
      {"decal_number7",
       {[](float u, float v) {
          return Shape(Number(7, u, v), {0.1f, 0.1f, 0.1f, 1});
        },
        true}},
      {"decal_number23",
       {[](float u, float v) {
          return Shape(Number(23, u, v), {0.1f, 0.1f, 0.1f, 1});
        },
        true}},
  };
  return entries;
}

}  // namespace

// The cache holds a reference to each texture, so callers share one object and a change made
// through one pointer shows for all. Unknown names return null and are not cached.
std::shared_ptr<Texture> TextureLibrary::Get(std::string_view name) {
  static std::map<std::string, std::shared_ptr<Texture>, std::less<>> made;
  if (auto it = made.find(name); it != made.end()) return it->second;
  const auto& entries = Catalogue();
  auto entry = entries.find(name);
  if (entry == entries.end()) return nullptr;
  // The decal flag becomes Paint's clamp argument, so decals do not repeat past their borders.
  auto texture = Paint(entry->first, entry->second.painter, entry->second.decal);
  made.emplace(entry->first, texture);
  return texture;
}

// Checks the catalogue alone, so asking paints nothing.
bool TextureLibrary::Has(std::string_view name) { return Catalogue().count(name) > 0; }

// Names come out in sorted order, because the map keeps its keys sorted.
std::vector<std::string> TextureLibrary::Names() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : Catalogue()) names.push_back(name);
  return names;
}

}  // namespace hl
