/*
 * Paints the garage menu's pictures at run time and returns, by category, the sprite names and
 * tints to show. Category glyphs and two shared pictures are made first; then each item either
 * reuses a shared picture, gets one painted from its data, or shows its own texture. Painters work
 * on a unit square with y pointing up, and describe a shape by a signed distance that is negative
 * inside. Painted pictures are cached by name, so a name has to capture whatever changes the
 * drawing.
 */
#include "content/menu/GarageIcons.h"

#include <cmath>
#include <functional>
#include <memory>

#include "content/ui/SpritePainter.h"
#include "platform/render/Sprites.h"
#include "platform/render/Texture.h"
#include "progress/InventoryQV.h"

namespace hl {
namespace {

using V = Vector2;
using namespace sdf;

constexpr int kSize = 128;
constexpr float kDetail = 2.0f;  // painted at twice the size they show at
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kChosen{1.0f, 0.74f, 0.16f, 1.0f};  // the screens' gold

// A picture is named after what it shows, so one painted on an earlier visit of the menu is kept: painting
// them all again was most of the frame that builds the menu scene.
void Register(const std::string& name, const std::function<void(SpritePainter&)>& paint) {
  // On a hit the paint function is not run at all, so a changed drawing under an old name would
  // not appear.
  if (Sprites::Find(name)) return;
  SpritePainter painter(kSize, kSize);
  paint(painter);
  auto texture = std::make_shared<Texture>(kSize, kSize, true);
  texture->name = name;
  texture->wrapMode = TextureWrapMode::Clamp;
  texture->filterMode = FilterMode::Trilinear;
  // Starts from full transparency, so what the painter leaves uncovered stays see-through; Apply
  // comes after the last pixel is written.
  texture->Fill(Colors::Clear);
  painter.WriteTo(*texture, 0, 0);
  texture->Apply();
  Sprites::Register(name, texture, {}, Vector4(0.0f), kDetail);
}

// Turns p about c, counterclockwise for positive angles: (0.5, 0.9) about (0.5, 0.5) by a quarter
// turn gives (0.1, 0.5). Painters apply it to the sample point, which turns the drawn shape the
// opposite way.
V Rotate(V p, V c, float radians) {
  const float s = std::sin(radians), k = std::cos(radians);
  const V d = p - c;
  return c + V(d.x * k - d.y * s, d.x * s + d.y * k);
}

// The category glyphs, one colour each.
void PaintGlyph(SpritePainter& p, Color c) {
  // A drop of paint: a round belly under a pointed top.
  const V tip[] = {{0.5f, 0.92f}, {0.262f, 0.43f}, {0.738f, 0.43f}};
  // The triangle's lower corners are 0.238 from the centre line at y = 0.43, where the circle is
  // about 0.24 wide to each side, so the two outlines join without a step.
  p.Fill([&](V q) { return Union(Circle(q, {0.5f, 0.36f}, 0.25f), Polygon(q, tip)); }, c);
  p.Erase([](V q) { return Circle(q, {0.41f, 0.33f}, 0.065f); });
}

void WheelGlyph(SpritePainter& p, Color c) {
  p.Fill([](V q) { return Ring(q, {0.5f, 0.5f}, 0.33f, 0.12f); }, c);
  p.Fill([](V q) { return Circle(q, {0.5f, 0.5f}, 0.09f); }, c);
  for (int i = 0; i < 5; ++i) {
    const float a = static_cast<float>(i) * 6.2832f / 5.0f;
    // Sine for x and cosine for y make the first spoke point straight up, the rest following 72
    // degrees apart. The tips end at 0.3, inside the band of the rim.
    const V tip(0.5f + 0.3f * std::sin(a), 0.5f + 0.3f * std::cos(a));
    p.Fill([tip](V q) { return Segment(q, {0.5f, 0.5f}, tip, 0.06f); }, c);
  }
}

void DecalGlyph(SpritePainter& p, Color c) {
  V star[10];
  // Five points need ten corners, outer and inner in turn, so the array must hold twice the point
  // count.
  StarPoints({0.5f, 0.48f}, 0.42f, 0.18f, 5, star);
  p.Fill([&](V q) { return Polygon(q, star, 10); }, c);
}

void WrapGlyph(SpritePainter& p, Color c) {
  p.Fill(
      [](V q) {
        // Lines of equal x + y are diagonals, repeating every 0.25. The value is negative within
        // 0.05 of each stripe's middle: a sum of 1.125 gives -0.05, inside, and a sum of 1.0 gives
        // 0.075, outside. Adding 4, a whole number of periods, keeps fmod's argument positive
        // without shifting the pattern.
        const float stripes = std::abs(std::fmod(q.x + q.y + 4.0f, 0.25f) - 0.125f) - 0.05f;
        return Intersect(Box(q, {0.5f, 0.5f}, {0.36f, 0.36f}, 0.08f), stripes);
      },
      c);
  // The absolute distance to the box's edge, less 0.03, leaves a frame reaching 0.03 to either
  // side of that edge.
  p.Fill([](V q) { return std::abs(Box(q, {0.5f, 0.5f}, {0.36f, 0.36f}, 0.08f)) - 0.03f; }, c);
}

void SuspensionGlyph(SpritePainter& p, Color c) {
  p.Fill([](V q) { return Box(q, {0.5f, 0.85f}, {0.3f, 0.05f}, 0.02f); }, c);
  p.Fill([](V q) { return Box(q, {0.5f, 0.15f}, {0.3f, 0.05f}, 0.02f); }, c);
  // The spring's ends meet the plates: the upper plate's lower edge is at 0.85 - 0.05 = 0.8 and
  // the lower plate's upper edge at 0.2.
  const V zig[] = {{0.5f, 0.8f}, {0.3f, 0.7f}, {0.7f, 0.58f}, {0.3f, 0.46f}, {0.7f, 0.34f}, {0.5f, 0.2f}};
  for (int i = 0; i + 1 < 6; ++i) {
    const V a = zig[i], b = zig[i + 1];
    p.Fill([a, b](V q) { return Segment(q, a, b, 0.07f); }, c);
  }
}

using Glyph = void (*)(SpritePainter&, Color);
// Indexed by the numeric value of ItemType, as is the name table below, so both must keep the
// enum's order.
constexpr Glyph kGlyphs[kItemTypeCount] = {PaintGlyph, WheelGlyph, DecalGlyph, WrapGlyph, SuspensionGlyph};
constexpr const char* kCategoryNames[kItemTypeCount] = {"paint", "wheel", "decal", "wrap", "suspension"};

void Swatch(SpritePainter& p) {
  p.Fill([](V q) { return Box(q, {0.5f, 0.5f}, {0.4f, 0.4f}, 0.12f); }, {0.0f, 0.0f, 0.0f, 0.35f});
  // The face is white because all paint items share this picture and differ only in the tint
  // returned with it.
  p.Fill([](V q) { return Box(q, {0.5f, 0.52f}, {0.36f, 0.36f}, 0.1f); }, kWhite);
  // A gloss across the top, so the swatch reads as paint.
  p.Fill(
      [](V q) {
        // The second term is negative above y = 0.72, so the gloss covers the face from there to
        // its top edge at 0.88.
        return Intersect(Box(q, {0.5f, 0.52f}, {0.36f, 0.36f}, 0.1f), 0.72f - q.y);
      },
      {1, 1, 1, 0.22f});
}

void None(SpritePainter& p) {
  const Color c{0.75f, 0.8f, 0.9f, 1.0f};
  p.Fill([](V q) { return Ring(q, {0.5f, 0.5f}, 0.3f, 0.08f); }, c);
  p.Fill(
      [](V q) {
        // The slash's ends lie about 0.297 from the centre, and its rounded caps would stick out
        // past the ring; the circle trims them.
        return Intersect(Segment(q, {0.29f, 0.29f}, {0.71f, 0.71f}, 0.08f), Circle(q, {0.5f, 0.5f}, 0.3f));
      },
      c);
}

// The wheel sets' looks, after their models: hover pods, glowing rings, bladed rims, ion discs, skids.
void WheelStyle(SpritePainter& p, int style) {
  const V c{0.5f, 0.5f};
  const Color dark{0.16f, 0.18f, 0.22f, 1}, metal{0.72f, 0.76f, 0.82f, 1};
  // Styles past the fifth repeat the looks, so 7 is drawn like 2. A negative remainder falls to
  // the default, the skid.
  switch (style % 5) {
    case 0:
      p.Fill([c](V q) { return Box(q, c, {0.36f, 0.22f}, 0.2f); }, dark);
      p.Fill([c](V q) { return Box(q, c - V(0, 0.1f), {0.3f, 0.05f}, 0.05f); }, {0.3f, 0.8f, 1.0f, 1});
      break;
    case 1:
      p.Fill([c](V q) { return Ring(q, c, 0.34f, 0.08f); }, {0.2f, 0.9f, 1.0f, 1});
      p.Fill([c](V q) { return Ring(q, c, 0.2f, 0.06f); }, {0.2f, 0.6f, 1.0f, 1});
      break;
    case 2:
      p.Fill([c](V q) { return Circle(q, c, 0.38f); }, dark);
      for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 6.2832f / 6.0f;
        p.Fill(
            [c, a](V q) {
              // Turning the sample point back by the blade's angle lets one upright box serve for
              // all six blades. It runs from 0.03 to 0.35 out from the centre, within the disc's
              // 0.38.
              const V r = Rotate(q, c, -a);
              return Box(r, c + V(0.0f, 0.19f), {0.04f, 0.16f}, 0.02f);
            },
            metal);
      }
      p.Fill([c](V q) { return Circle(q, c, 0.08f); }, metal);
      break;
    case 3:
      p.Fill([c](V q) { return Circle(q, c, 0.38f); }, {0.35f, 0.2f, 0.7f, 1});
      p.Fill([c](V q) { return Ring(q, c, 0.24f, 0.05f); }, {0.85f, 0.6f, 1.0f, 1});
      p.Fill([c](V q) { return Circle(q, c, 0.1f); }, {1, 1, 1, 1});
      break;
    default:
      p.Fill([c](V q) { return Box(q, c, {0.42f, 0.14f}, 0.1f); }, {0.45f, 0.32f, 0.18f, 1});
      p.Fill([c](V q) { return Box(q, c + V(0, 0.02f), {0.36f, 0.05f}, 0.04f); }, metal);
      break;
  }
}

// A car from the side over its two wheels, the body lifted or lowered and tilted as the item sets it.
void SuspensionPose(SpritePainter& p, float lift, float pitchRadians) {
  const Color wheel{0.16f, 0.18f, 0.22f, 1}, body{0.85f, 0.88f, 0.95f, 1};
  p.Fill([](V q) { return Box(q, {0.5f, 0.14f}, {0.44f, 0.015f}); }, {0.5f, 0.55f, 0.65f, 1});
  for (float x : {0.26f, 0.74f}) p.Fill([x](V q) { return Circle(q, {x, 0.26f}, 0.11f); }, wheel);
  // Lift moves only the body and cabin; the wheels stay on the ground line, so the gap between
  // them shows the ride height.
  const V centre{0.5f, 0.46f + lift};
  p.Fill(
      [centre, pitchRadians](V q) {
        return Box(Rotate(q, centre, pitchRadians), centre, {0.4f, 0.1f}, 0.06f);
      },
      body);
  p.Fill(
      [centre, pitchRadians](V q) {
        // The cabin is turned about the body's centre, not its own, so the two tilt as one piece.
        return Box(Rotate(q, centre, pitchRadians), centre + V(-0.04f, 0.12f), {0.18f, 0.06f}, 0.05f);
      },
      {0.35f, 0.6f, 0.9f, 1});
}

// Reads the style from the number after the key's last slash, so "wheels/3" gives 3. A missing
// item, a key without a slash or an unreadable number falls back to the item's own index.
int WheelStyleOf(const ItemQV* item, int index) {
  const std::string key = item ? item->GetAssetReference().key : std::string();
  const auto slash = key.rfind('/');
  if (slash != std::string::npos) {
    try {
      // stoi throws when no digits follow the slash or the number overflows; the empty catch then
      // lets control reach the fallback. Text after leading digits is ignored.
      return std::stoi(key.substr(slash + 1));
    } catch (...) {
    }
  }
  return index;
}

// The item's own texture as its picture; an item without one shows "none".
std::string RegisterTexture(const std::string& name, const std::shared_ptr<Texture>& texture) {
  // Unlike the painted pictures there is no lookup first, so the item's current texture is
  // registered on each call.
  if (!texture) return "garage_none";
  Sprites::Register(name, texture);
  return name;
}

}  // namespace

std::vector<CategoryPictures> RegisterGaragePictures(const InventoryQV& inventory) {
  std::vector<CategoryPictures> out(kItemTypeCount);
  for (int k = 0; k < kItemTypeCount; ++k) {
    const std::string base = std::string("garage_") + kCategoryNames[k];
    Glyph glyph = kGlyphs[k];
    // The colour is painted in, so each category needs two pictures, white and gold, told apart by
    // the "_on" suffix.
    Register(base, [glyph](SpritePainter& p) { glyph(p, kWhite); });
    Register(base + "_on", [glyph](SpritePainter& p) { glyph(p, kChosen); });
    out[static_cast<std::size_t>(k)].activeIcon = base;
    out[static_cast<std::size_t>(k)].chosenIcon = base + "_on";
  }
  Register("garage_swatch", Swatch);
  Register("garage_none", None);

  for (int k = 0; k < kItemTypeCount; ++k) {
    const auto type = static_cast<ItemType>(k);
    CategoryPictures& pictures = out[static_cast<std::size_t>(k)];
    for (int i = 0; i < inventory.ItemCount(type); ++i) {
      // Unique to the item, but used only where the item brings its own texture; the other
      // categories replace it with a shared name.
      const std::string name = std::string("garage_") + kCategoryNames[k] + "_" + std::to_string(i);
      Color tint = kWhite;
      std::string sprite = name;
      switch (type) {
        case ItemType::Paint:
          sprite = "garage_swatch";
          if (const PaintQV* paint = inventory.Paint(i)) tint = paint->color;
          break;
        case ItemType::Wheel: {
          // Items that name the same wheel set share one picture, painted for the first of them.
          const int style = WheelStyleOf(inventory.Item(type, i), i);
          sprite = "garage_wheel_style_" + std::to_string(style);
          Register(sprite, [style](SpritePainter& p) { WheelStyle(p, style); });
          break;
        }
        case ItemType::Decal:
          // The first decal shows "none" whatever it holds, as does the first wrap below.
          sprite = i == 0 || !inventory.Decal(i) ? "garage_none"
                                                 : RegisterTexture(name, inventory.Decal(i)->_object);
          break;
        case ItemType::Wrap:
          sprite = i == 0 || !inventory.Wrap(i) ? "garage_none"
                                                : RegisterTexture(name, inventory.Wrap(i)->_object);
          break;
        case ItemType::Suspension: {
          const SuspensionQV* s = inventory.Suspension(i);
          const float lift = s ? s->_object.Pos.y * 0.6f : 0.0f;
          // For a turn about X the quaternion holds sin(a/2) in x and cos(a/2) in w, so this
          // recovers the angle in radians: 10 degrees gives about 0.175.
          const float pitch = s ? 2.0f * std::atan2(s->_object.Rot.x, s->_object.Rot.w) : 0.0f;
          // Named after the pose in hundredths, so two poses never share a picture.
          sprite = "garage_suspension_" + std::to_string(std::lround(lift * 100.0f)) + "_" +
                   std::to_string(std::lround(pitch * 100.0f));
          // The tilt is drawn 2.5 times as steep so that small angles show: 10 degrees becomes 25.
          // The name keeps the true pitch.
          Register(sprite, [lift, pitch](SpritePainter& p) { SuspensionPose(p, lift, pitch * 2.5f); });
          break;
        }
      }
      // Names and tints are pushed together, once for each item, so the same index finds both.
      pictures.items.push_back(sprite);
      pictures.tints.push_back(tint);
    }
  }
  return out;
}

}  // namespace hl
