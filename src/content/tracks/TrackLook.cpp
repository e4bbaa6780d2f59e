/*
 * Makes the materials, colours and skies that tracks are drawn with. Make builds a fresh set of
 * materials for one style and paints the road texture pixel by pixel, with the driving surface in
 * the left columns and the kerb or neon strip in the rest. The sky functions look names up in a
 * constant table, where the first row is the fallback.
 */
#include "content/tracks/TrackLook.h"

#include <cmath>

#include "platform/render/Texture.h"

namespace hl {

namespace {

// Cheap fixed grain for the asphalt (a hash of the pixel, not a random draw: the texture is the same every
// run).
float Grain(int x, int y) {
  // The arithmetic is unsigned so that overflow wraps in a defined way and gives the same grain
  // everywhere.
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // Keeps the low 8 bits, so the result runs from 0 to 1 inclusive.
  return static_cast<float>((h ^ (h >> 16)) & 255u) / 255.0f;
}

// 64 wide (across the road), 64 long (8 m of road). Columns past kRoadU hold the kerb or the neon strip.
std::shared_ptr<Texture> RoadTexture(TrackStyle style) {
  const int w = 64, h = 64;
  auto tex = std::make_shared<Texture>(w, h);
  tex->name = style == TrackStyle::Ground ? "track_asphalt" : "track_deck";
  // 64 * 0.8 is 51.2, cut to 51: columns 0..50 are road and 51..63 are the strip. The meshes' u
  // coordinates rely on the same kRoadU.
  int roadCols = static_cast<int>(w * TrackLook::kRoadU);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Color c;
      if (x >= roadCols) {
        // One texture is 8 m long, so each kerb colour covers 32 rows, or 4 m.
        bool firstHalf = y < h / 2;
        c = style == TrackStyle::Ground
                ? (firstHalf ? Color(0.85f, 0.1f, 0.1f, 1) : Color(0.95f, 0.95f, 0.95f, 1))
                : Color(1, 1, 1, 1);
      } else if (style == TrackStyle::Ground) {
        float g = 0.16f + 0.06f * Grain(x, y);
        c = Color(g, g, g * 1.05f, 1);
        bool edgeLine = x == 1 || x == roadCols - 2;
        // The lines fall on columns 17 and 34, a third and two thirds of the 51. Each dash is 18
        // of every 32 rows, about 2.25 m of paint in 4 m.
        bool laneLine = (x == roadCols / 3 || x == 2 * roadCols / 3) && (y % 32) < 18;
        if (edgeLine || laneLine) c = Color(0.92f, 0.92f, 0.88f, 1);
      } else {
        // A pale panelled deck with a faint grid every 4 m and glowing centre dashes.
        float g = 0.78f + 0.04f * Grain(x, y);
        c = Color(g, g * 1.02f, g * 1.08f, 1);
        if (y % 32 == 0 || x % 12 == 0) c = Color(0.62f, 0.66f, 0.76f, 1);
        // Painted last so that the dash covers the grid line where they cross, at rows 0 and 32.
        if (x == roadCols / 2 && (y % 32) < 14) c = Color(0.2f, 0.95f, 1.0f, 1);
      }
      tex->SetPixel(x, y, c);
    }
  tex->Apply();
  return tex;
}

std::shared_ptr<Material> Named(const char* name, Color c, Material::Shader s = Material::Shader::Lit) {
  auto m = std::make_shared<Material>(c, s);
  m->name = name;
  return m;
}

}  // namespace

// Each call creates new materials and a new texture, so call it once per built track and share the
// result; a call per mesh would break the batching.
TrackLook TrackLook::Make(TrackStyle style) {
  TrackLook look;
  look.road = Named(style == TrackStyle::Ground ? "Asphalt" : "SkyDeck", Colors::White);
  look.road->mainTexture = RoadTexture(style);
  // White, so that the colours stored in the vertices show unchanged.
  look.structure = Named("TrackStructure", Colors::White);
  look.glow = Named("TrackNeon", Colors::White, Material::Shader::Unlit);
  look.ground = Named("Grass", Color(0.27f, 0.52f, 0.22f, 1));
  if (style == TrackStyle::Ground) {
    look.wall = Color(0.75f, 0.76f, 0.78f, 1);
    look.rail = Color(0.9f, 0.15f, 0.12f, 1);
    look.underside = Color(0.45f, 0.4f, 0.35f, 1);
    look.edge = Colors::White;
  } else {
    look.wall = Color(0.25f, 0.3f, 0.45f, 1);
    look.rail = Color(1.0f, 0.2f, 0.85f, 1);
    look.underside = Color(0.18f, 0.2f, 0.3f, 1);
    look.edge = Color(0.1f, 0.95f, 1.0f, 1);
  }
  return look;
}

// A deck pixel of 0.78 grey under the Drift tint becomes about (0.78, 0.56, 0.35). White leaves
// the texture as painted.
Color SurfaceTint(SurfaceKind kind) {
  switch (kind) {
    case SurfaceKind::Drift:
      return Color(1.0f, 0.72f, 0.45f, 1);
    case SurfaceKind::Boost:
      return Color(1.0f, 0.55f, 0.9f, 1);
    default:
      return Colors::White;
  }
}

namespace {
struct SkyEntry {
  const char* name;
  // The rows below fill these by position, so changing the order here means changing every row.
  Color top, horizon, bottom, fog, light;
};
// Day has to stay first because SkyPreset falls back to row 0. The track loader's diagnostic lists
// these names by hand, so a new sky belongs there too.
constexpr SkyEntry kSkies[] = {
    {"Day",
     {0.25f, 0.5f, 0.9f, 1},
     {0.75f, 0.85f, 0.95f, 1},
     {0.5f, 0.55f, 0.5f, 1},
     {0.75f, 0.82f, 0.9f, 1},
     {1.0f, 0.97f, 0.9f, 1}},
    {"Dusk",
     {0.12f, 0.15f, 0.4f, 1},
     {0.9f, 0.55f, 0.45f, 1},
     {0.2f, 0.15f, 0.3f, 1},
     {0.7f, 0.5f, 0.5f, 1},
     {1.0f, 0.8f, 0.65f, 1}},
    {"Sunset",
     {0.3f, 0.25f, 0.6f, 1},
     {1.0f, 0.6f, 0.3f, 1},
     {0.4f, 0.2f, 0.25f, 1},
     {0.95f, 0.65f, 0.45f, 1},
     {1.0f, 0.75f, 0.55f, 1}},
    {"Night",
     {0.02f, 0.03f, 0.1f, 1},
     {0.15f, 0.1f, 0.3f, 1},
     {0.02f, 0.02f, 0.05f, 1},
     {0.1f, 0.08f, 0.2f, 1},
     {0.6f, 0.65f, 0.9f, 1}},
    {"Aurora",
     {0.03f, 0.1f, 0.2f, 1},
     {0.2f, 0.8f, 0.6f, 1},
     {0.05f, 0.05f, 0.15f, 1},
     {0.15f, 0.45f, 0.4f, 1},
     {0.8f, 1.0f, 0.9f, 1}},
    {"Storm",
     {0.2f, 0.22f, 0.26f, 1},
     {0.5f, 0.52f, 0.55f, 1},
     {0.15f, 0.16f, 0.18f, 1},
     {0.45f, 0.47f, 0.5f, 1},
     {0.8f, 0.82f, 0.85f, 1}},
};
}  // namespace

// The match is exact, case included: "Day" passes, "day" does not.
bool IsSkyPreset(const std::string& name) {
  for (const SkyEntry& s : kSkies)
    if (name == s.name) return true;
  return false;
}

Sky SkyPreset(const std::string& name) {
  const SkyEntry* pick = &kSkies[0];
  for (const SkyEntry& s : kSkies)
    if (name == s.name) pick = &s;
  Sky sky;
  sky._skybox = Material::Skybox(pick->top, pick->horizon, pick->bottom, 1.5f);
  // Uses the name of the row that was picked, so an unknown name gives "Sky_Day".
  sky._skybox->name = std::string("Sky_") + pick->name;
  sky._fogColor = pick->fog;
  sky._DLColor = pick->light;
  return sky;
}

}  // namespace hl
