/*
 * Paints the interface's icons from formulas instead of image files. Each shape is a function that
 * gives a signed distance for a point, negative inside, in a space one unit high with y pointing
 * up; Panel and Bar stretch x to the sprite's aspect. Subtracting a number from a shape grows it
 * and rounds its corners, and shapes are joined or cut before they are painted. Every icon
 * function lays its coats from back to front on the painter it is given, so the order of calls
 * decides what covers what, and none keeps state between calls.
 */
#include "content/ui/GameIcons.h"

namespace hl::icons {
namespace {

using sdf::Box;
using sdf::Circle;
using sdf::Intersect;
using sdf::Polygon;
using sdf::Ring;
using sdf::Segment;
using sdf::Subtract;
using sdf::Union;
using V = Vector2;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGoldTop{1.0f, 0.86f, 0.32f, 1}, kGoldBottom{0.96f, 0.62f, 0.08f, 1};
constexpr Color kGoldRim{0.72f, 0.44f, 0.04f, 1}, kGoldShine{1.0f, 0.95f, 0.62f, 1};
constexpr Color kSilverTop{0.95f, 0.97f, 1.0f, 1}, kSilverBottom{0.66f, 0.71f, 0.78f, 1};
constexpr Color kSilverRim{0.44f, 0.49f, 0.57f, 1};
constexpr Color kInk{0.13f, 0.14f, 0.2f, 1};

// A colour that runs from `top` at y1 to `bottom` at y0.
auto Gradient(Color top, Color bottom, float y0 = 0.0f, float y1 = 1.0f) {
  // The blend is clamped, so points beyond y0 or y1 take the plain end colour: with 0.1 and 0.9, a
  // point at 0.5 gets an even mix. y0 and y1 must differ. Everything is captured by value because
  // the function outlives this call.
  return [=](V p) { return glm::mix(bottom, top, Mathf::Clamp01((p.y - y0) / (y1 - y0))); };
}
V Dir(float degrees) { return {std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad)}; }
// Turns counter-clockwise for positive angles: (1, 0) by 90 degrees gives (0, 1).
V Rotate(V p, float degrees) {
  const V d = Dir(degrees);
  return {p.x * d.x - p.y * d.y, p.x * d.y + p.y * d.x};
}
// Inside the angular wedge from a0 to a1 degrees (counter-clockwise) about c, as a distance-like value.
float Wedge(V p, V c, float a0, float a1) {
  // The wedge is where two half-planes overlap, so it holds only for spans of up to 180 degrees.
  // For 0 to 90 degrees, the point (1, 1) from the centre gives -1 on both sides and is inside,
  // while (1, -1) gives 1 and is outside.
  const V e0 = Dir(a0), e1 = Dir(a1), q = p - c;
  const float s0 = -(e0.x * q.y - e0.y * q.x);  // negative left of e0
  const float s1 = e1.x * q.y - e1.y * q.x;     // negative right of e1
  return std::max(s0, s1);
}

// A shape with a darker outline of `width` around it, filled with a gradient.
template <class Shape>
void Outlined(SpritePainter& p, Shape&& shape, float width, Color outline, Color top, Color bottom,
              float y0 = 0.0f, float y1 = 1.0f) {
  // The grown shape goes down first; the gradient then covers all of it except a border `width`
  // wide.
  p.Fill([&](V q) { return shape(q) - width; }, outline);
  p.Shade(shape, Gradient(top, bottom, y0, y1));
}

void CoinWith(SpritePainter& p, Color top, Color bottom, Color rim, Color emblem) {
  const V c(0.5f, 0.5f);
  // The face of radius 0.4 is painted over this disc of 0.46 and leaves a rim of 0.06.
  p.Fill([&](V q) { return Circle(q, c, 0.46f); }, rim);
  p.Shade([&](V q) { return Circle(q, c, 0.4f); }, Gradient(top, bottom, 0.1f, 0.9f));
  p.Fill([&](V q) { return Ring(q, c, 0.31f, 0.035f); }, glm::mix(rim, bottom, 0.4f));
  // Five points need ten corners, as tips and notches alternate.
  V star[10];
  sdf::StarPoints(c, 0.2f, 0.085f, 5, star);
  // A slightly larger, darker star lies under the emblem. The emblem is sampled 0.012 lower, which
  // moves it up by that much, so more of the dark star shows beneath it, like a shadow.
  p.Fill([&](V q) { return Polygon(q, star) - 0.01f; }, glm::mix(rim, bottom, 0.3f));
  p.Fill([&](V q) { return Polygon(q + V(0.0f, -0.012f), star); }, emblem);
  // A soft gleam on the upper left.
  p.Fill([&](V q) { return Intersect(Ring(q, c, 0.355f, 0.03f), Wedge(q, c, 100, 160)); },
         Color(1, 1, 1, 0.55f));
}

float StarShape(V q, float outer, float inner) {
  V star[10];
  sdf::StarPoints({0.5f, 0.47f}, outer, inner, 5, star);
  return Polygon(q, star) - 0.025f;
}

// Shared by both sound icons, so the speaker stays in place when one replaces the other.
float Speaker(V q) {
  const V body[] = {{0.1f, 0.37f},  {0.26f, 0.37f}, {0.46f, 0.18f},
                    {0.46f, 0.82f}, {0.26f, 0.63f}, {0.1f, 0.63f}};
  return Polygon(q, body) - 0.02f;
}

// Points left, with its tip at the small x. The shaft starts at 0.46, inside the head that ends at
// 0.5, so no seam shows between them.
float Arrow(V q) {
  const V head[] = {{0.14f, 0.5f}, {0.5f, 0.84f}, {0.5f, 0.16f}};
  return Union(Polygon(q, head) - 0.035f, Box(q, {0.66f, 0.5f}, {0.2f, 0.12f}, 0.04f));
}

}  // namespace

void Panel(SpritePainter& p) {
  // One and a half pixels of margin, as a share of the height, keep the edge clear of the sprite's
  // border: at 64 pixels high that is about 0.023.
  const float inset = 1.5f / static_cast<float>(p.height());
  const V c(p.aspect() * 0.5f, 0.5f), half(p.aspect() * 0.5f - inset, 0.5f - inset);
  p.Shade([&](V q) { return Box(q, c, half, 0.25f); }, Gradient(kWhite, {0.9f, 0.91f, 0.94f, 1}, 0.2f, 0.8f));
}

void Button(SpritePainter& p) {
  const float px = 1.0f / static_cast<float>(p.height());
  const V c(0.5f, 0.5f);
  // The lip below the face gives the button its depth; the face is white so the Image colour shows true.
  p.Fill([&](V q) { return Box(q, c, V(0.5f - 1.5f * px), 0.22f); }, {0.62f, 0.64f, 0.7f, 1});
  // The face is moved up by 4 pixels and made shorter, so its lower edge lies 10 pixels above the
  // sprite's bottom and its upper edge 2 below the top. Of the darker base, 8.5 pixels show below,
  // 1 at the sides and half a pixel above.
  p.Shade([&](V q) { return Box(q, c + V(0, 4 * px), V(0.5f - 2.5f * px, 0.5f - 6 * px), 0.2f); },
          Gradient(kWhite, {0.88f, 0.89f, 0.92f, 1}, 0.25f, 0.75f));
  p.Fill([&](V q) { return Box(q, {0.5f, 0.8f}, {0.38f, 0.08f}, 0.08f); }, {1, 1, 1, 0.45f});
}

void Circle(SpritePainter& p) {
  p.Fill(
      [&](V q) {
        return sdf::Circle(q, {0.5f, 0.5f}, 0.5f - 1.5f / static_cast<float>(p.height()));
      },
      kWhite);
}

void Ring(SpritePainter& p) {
  p.Fill([](V q) { return sdf::Ring(q, {0.5f, 0.5f}, 0.43f, 0.1f); }, kWhite);
}

void Bar(SpritePainter& p) {
  const float inset = 1.5f / static_cast<float>(p.height());
  const V c(p.aspect() * 0.5f, 0.5f), half(p.aspect() * 0.5f - inset, 0.5f - inset);
  // A corner radius equal to half the height makes both ends full half circles at any aspect.
  p.Shade([&](V q) { return Box(q, c, half, 0.5f - inset); }, Gradient(kWhite, {0.78f, 0.8f, 0.85f, 1}));
}

void Coin(SpritePainter& p) { CoinWith(p, kGoldTop, kGoldBottom, kGoldRim, kGoldShine); }

void Silver(SpritePainter& p) { CoinWith(p, kSilverTop, kSilverBottom, kSilverRim, kWhite); }

void Gold(SpritePainter& p) {
  // A bar is 0.42 wide at the base, 0.28 at the top and 0.19 high, placed by its middle and its
  // base line.
  auto bar = [](V q, float cx, float y0) {
    const V pts[] = {{cx - 0.21f, y0}, {cx + 0.21f, y0}, {cx + 0.14f, y0 + 0.19f}, {cx - 0.14f, y0 + 0.19f}};
    return Polygon(q, pts) - 0.015f;
  };
  // The upper bar comes last because its outline overlaps those of the two below. Each gradient
  // runs over its own bar's height, so all three shade alike.
  const float bars[3][2] = {{0.28f, 0.26f}, {0.72f, 0.26f}, {0.5f, 0.5f}};
  for (const auto& b : bars) {
    Outlined(
        p, [&](V q) { return bar(q, b[0], b[1]); }, 0.03f, kGoldRim, kGoldTop, kGoldBottom, b[1],
        b[1] + 0.19f);
    p.Fill([&](V q) { return Box(q, {b[0], b[1] + 0.15f}, {0.1f, 0.015f}, 0.015f); }, {1, 1, 1, 0.6f});
  }
}

void Nitro(SpritePainter& p) {
  // The neck reaches down into the body, so the two join into one shape and share a single
  // outline.
  auto bottle = [](V q) {
    return Union(Box(q, {0.5f, 0.4f}, {0.2f, 0.3f}, 0.09f), Box(q, {0.5f, 0.74f}, {0.08f, 0.08f}, 0.02f));
  };
  Outlined(p, bottle, 0.035f, {0.05f, 0.12f, 0.35f, 1}, {0.35f, 0.75f, 1, 1}, {0.1f, 0.35f, 0.9f, 1}, 0.1f,
           0.8f);
  // The cap gets its own dark, grown copy underneath, painted after the bottle so that its border
  // crosses the neck.
  p.Fill([](V q) { return Box(q, {0.5f, 0.86f}, {0.12f, 0.05f}, 0.02f) - 0.03f; }, {0.05f, 0.12f, 0.35f, 1});
  p.Shade(
      [](V q) {
        return Box(q, {0.5f, 0.86f}, {0.12f, 0.05f}, 0.02f);
      },
      Gradient({1, 0.45f, 0.3f, 1}, {0.85f, 0.15f, 0.1f, 1}, 0.81f, 0.91f));
  const V bolt[] = {{0.56f, 0.64f}, {0.38f, 0.38f}, {0.5f, 0.38f},
                    {0.44f, 0.16f}, {0.63f, 0.44f}, {0.51f, 0.44f}};
  p.Shade([&](V q) { return Polygon(q, bolt) - 0.01f; },
          Gradient({1, 1, 0.7f, 1}, {1, 0.75f, 0.1f, 1}, 0.16f, 0.64f));
  p.Fill([](V q) { return Box(q, {0.37f, 0.5f}, {0.03f, 0.14f}, 0.03f); }, {1, 1, 1, 0.45f});
}

void Fuel(SpritePainter& p) {
  // The spout is painted before the can, whose body and outline then hide its lower end.
  p.Fill([](V q) { return Segment(q, {0.66f, 0.76f}, {0.82f, 0.92f}, 0.08f) - 0.03f; }, kInk);
  p.Fill([](V q) { return Segment(q, {0.66f, 0.76f}, {0.82f, 0.92f}, 0.08f); }, {0.55f, 0.57f, 0.62f, 1});
  auto can = [](V q) {
    const V body[] = {{0.2f, 0.1f}, {0.8f, 0.1f}, {0.8f, 0.66f}, {0.64f, 0.84f}, {0.2f, 0.84f}};
    // The slot is cut out of the shape itself, so Outlined also draws a dark border inside the
    // opening, which forms the handle.
    return Subtract(Polygon(q, body) - 0.03f, Box(q, {0.37f, 0.75f}, {0.09f, 0.035f}, 0.03f));
  };
  Outlined(p, can, 0.035f, {0.4f, 0.04f, 0.04f, 1}, {1, 0.35f, 0.28f, 1}, {0.78f, 0.1f, 0.1f, 1}, 0.08f,
           0.86f);
  const Color emboss{0.6f, 0.05f, 0.05f, 0.55f};
  p.Fill([](V q) { return Segment(q, {0.32f, 0.22f}, {0.68f, 0.56f}, 0.06f); }, emboss);
  p.Fill([](V q) { return Segment(q, {0.68f, 0.22f}, {0.32f, 0.56f}, 0.06f); }, emboss);
}

void Lock(SpritePainter& p) {
  auto shackle = [](V q) {
    const V c(0.5f, 0.56f);
    // The second value is negative above the ring's centre, so only the upper half of the ring
    // stays. The legs carry on straight down from it at 0.31 and 0.69, which is the centre plus or
    // minus the radius of 0.19.
    return Union(Intersect(Ring(q, c, 0.19f, 0.08f), c.y - q.y),
                 Union(Segment(q, {0.31f, 0.56f}, {0.31f, 0.42f}, 0.08f),
                       Segment(q, {0.69f, 0.56f}, {0.69f, 0.42f}, 0.08f)));
  };
  Outlined(p, shackle, 0.03f, kSilverRim, kSilverTop, kSilverBottom, 0.4f, 0.8f);
  // The body reaches up to 0.51 and is painted after the shackle, so it covers the legs, which end
  // at 0.42.
  Outlined(
      p,
      [](V q) {
        return Box(q, {0.5f, 0.3f}, {0.3f, 0.21f}, 0.06f);
      },
      0.035f, kGoldRim, kGoldTop, kGoldBottom, 0.09f, 0.51f);
  p.Fill(
      [](V q) {
        return Union(Circle(q, {0.5f, 0.34f}, 0.06f), Box(q, {0.5f, 0.24f}, {0.025f, 0.07f}, 0.02f));
      },
      {0.42f, 0.24f, 0.02f, 1});
}

void Star(SpritePainter& p) {
  p.Fill([](V q) { return StarShape(q, 0.46f, 0.2f) - 0.03f; }, {0.86f, 0.45f, 0.02f, 1});
  p.Shade([](V q) { return StarShape(q, 0.46f, 0.2f); },
          Gradient({1, 0.93f, 0.4f, 1}, {1, 0.68f, 0.08f, 1}, 0.1f, 0.9f));
  // A smaller star, kept only above 0.52, lightens the upper part.
  p.Fill([](V q) { return Intersect(StarShape(q, 0.3f, 0.13f), 0.52f - q.y); }, {1, 1, 1, 0.28f});
}

// Uses the same outlines as Star, so swapping the two changes the colours but not the size or
// position.
void StarEmpty(SpritePainter& p) {
  p.Fill([](V q) { return StarShape(q, 0.46f, 0.2f) - 0.03f; }, {0.4f, 0.43f, 0.5f, 1});
  p.Shade([](V q) { return StarShape(q, 0.46f, 0.2f); },
          Gradient({0.62f, 0.65f, 0.72f, 1}, {0.5f, 0.53f, 0.6f, 1}));
}

void Trophy(SpritePainter& p) {
  // All parts are joined before painting, so the outline runs round the whole trophy and not
  // between its pieces.
  auto cup = [](V q) {
    const V bowl[] = {{0.25f, 0.86f}, {0.75f, 0.86f}, {0.71f, 0.6f},
                      {0.58f, 0.47f}, {0.42f, 0.47f}, {0.29f, 0.6f}};
    float d = Polygon(q, bowl) - 0.02f;
    // Each handle is a ring centred near the bowl's edge. Clipping it just inside that edge keeps
    // the inner half from adding to the shape.
    d = Union(d, Intersect(Ring(q, {0.25f, 0.71f}, 0.11f, 0.05f), q.x - 0.27f));
    d = Union(d, Intersect(Ring(q, {0.75f, 0.71f}, 0.11f, 0.05f), 0.73f - q.x));
    // Stem, foot and base overlap or touch from the bowl down: the foot ends at 0.235, exactly
    // where the base begins.
    d = Union(d, Box(q, {0.5f, 0.38f}, {0.05f, 0.1f}));
    d = Union(d, Box(q, {0.5f, 0.27f}, {0.12f, 0.035f}, 0.015f));
    return Union(d, Box(q, {0.5f, 0.17f}, {0.21f, 0.065f}, 0.025f));
  };
  Outlined(p, cup, 0.035f, kGoldRim, kGoldTop, kGoldBottom, 0.1f, 0.86f);
  V star[10];
  sdf::StarPoints({0.5f, 0.68f}, 0.12f, 0.05f, 5, star);
  p.Fill([&](V q) { return Polygon(q, star); }, kGoldShine);
  p.Fill([](V q) { return Box(q, {0.35f, 0.72f}, {0.025f, 0.1f}, 0.025f); }, {1, 1, 1, 0.5f});
}

void PedalAccelerator(SpritePainter& p) {
  Outlined(p,
           [](V q) {
             return Box(q, {0.5f, 0.5f}, {0.24f, 0.43f}, 0.08f);
           },
           0.035f, kInk, {0.86f, 0.88f, 0.92f, 1}, {0.5f, 0.53f, 0.58f, 1});
  // Six ribs at heights 0.2 to 0.8, evenly spaced about the pedal's middle.
  for (int i = 0; i < 6; ++i) {
    const float y = 0.2f + 0.12f * static_cast<float>(i);
    p.Fill([&](V q) { return Box(q, {0.5f, y}, {0.15f, 0.022f}, 0.022f); }, {0.3f, 0.32f, 0.37f, 1});
  }
}

void PedalBrake(SpritePainter& p) {
  Outlined(
      p,
      [](V q) {
        return Box(q, {0.5f, 0.5f}, {0.42f, 0.3f}, 0.09f);
      },
      0.035f, kInk, {0.86f, 0.88f, 0.92f, 1}, {0.5f, 0.53f, 0.58f, 1}, 0.2f, 0.8f);
  // Four ribs at heights 0.32 to 0.68, again centred on 0.5, as this pedal is wide and low.
  for (int i = 0; i < 4; ++i) {
    const float y = 0.32f + 0.12f * static_cast<float>(i);
    p.Fill([&](V q) { return Box(q, {0.5f, y}, {0.32f, 0.022f}, 0.022f); }, {0.3f, 0.32f, 0.37f, 1});
  }
}

void Pause(SpritePainter& p) {
  p.Fill(
      [](V q) {
        return Union(Box(q, {0.34f, 0.5f}, {0.1f, 0.32f}, 0.05f),
                     Box(q, {0.66f, 0.5f}, {0.1f, 0.32f}, 0.05f));
      },
      kWhite);
}

void Play(SpritePainter& p) {
  const V tri[] = {{0.33f, 0.22f}, {0.33f, 0.78f}, {0.8f, 0.5f}};
  p.Fill([&](V q) { return Polygon(q, tri) - 0.05f; }, kWhite);
}

void Camera(SpritePainter& p) {
  p.Fill(
      [](V q) {
        return Union(Box(q, {0.5f, 0.44f}, {0.4f, 0.27f}, 0.08f),
                     Box(q, {0.37f, 0.73f}, {0.13f, 0.07f}, 0.03f));
      },
      kWhite);
  // The order matters: the hole is cut from the finished body and the smaller lens is then put
  // back inside it, which leaves a clear ring between radius 0.11 and 0.18. Erasing later would
  // remove the lens as well.
  p.Erase([](V q) { return Circle(q, {0.5f, 0.44f}, 0.18f); });
  p.Fill([](V q) { return Circle(q, {0.5f, 0.44f}, 0.11f); }, kWhite);
  p.Erase([](V q) { return Circle(q, {0.78f, 0.6f}, 0.035f); });
}

void ArrowLeft(SpritePainter& p) {
  p.Fill([](V q) { return Arrow(q); }, kWhite);
}

void ArrowRight(SpritePainter& p) {
  // Mirrors the sample point instead of the shape, so the tip at 0.14 appears at 0.86.
  p.Fill([](V q) { return Arrow({1.0f - q.x, q.y}); }, kWhite);
}

void Home(SpritePainter& p) {
  p.Fill(
      [](V q) {
        float roof = Union(Segment(q, {0.12f, 0.5f}, {0.5f, 0.86f}, 0.11f),
                           Segment(q, {0.5f, 0.86f}, {0.88f, 0.5f}, 0.11f));
        // The doorway reaches down to 0.07, below the walls' lower edge at 0.1, so it is open at
        // the bottom and leaves no sill.
        float walls = Subtract(Box(q, {0.5f, 0.32f}, {0.27f, 0.22f}, 0.03f),
                               Box(q, {0.5f, 0.2f}, {0.075f, 0.13f}, 0.03f));
        return Union(Union(roof, walls), Box(q, {0.74f, 0.76f}, {0.05f, 0.1f}, 0.01f));
      },
      kWhite);
}

void Restart(SpritePainter& p) {
  const V c(0.5f, 0.47f);
  const float r = 0.29f;
  // The arrowhead sits on the ring at 100 degrees, near the top. Turning the outward direction by
  // -90 degrees gives the clockwise one, so the head points to the right, into the gap.
  const V end = c + Dir(100) * r, tangent = Rotate(Dir(100), -90), radial = Dir(100);
  // The base crosses the ring by 0.14 to either side and the tip lies 0.17 ahead. The gap from 45
  // to 100 degrees is about 0.28 long there, so the tip does not reach the other end.
  const V head[] = {end + radial * 0.14f, end + tangent * 0.17f, end - radial * 0.14f};
  p.Fill(
      [&](V q) {
        return Union(Subtract(Ring(q, c, r, 0.11f), Wedge(q, c, 45, 100)), Polygon(q, head) - 0.015f);
      },
      kWhite);
}

void Next(SpritePainter& p) {
  const V tri[] = {{0.2f, 0.22f}, {0.2f, 0.78f}, {0.62f, 0.5f}};
  p.Fill(
      [&](V q) {
        return Union(Polygon(q, tri) - 0.04f, Box(q, {0.76f, 0.5f}, {0.06f, 0.3f}, 0.03f));
      },
      kWhite);
}

void Settings(SpritePainter& p) {
  const V c(0.5f, 0.5f);
  p.Fill(
      [&](V q) {
        float d = Circle(q, c, 0.3f);
        // One tooth at the top serves for all eight: turning the sample point back by 45 degrees
        // per step makes it appear turned forward. Its inner end at 0.25 lies within the disc of
        // 0.3, so no gap opens.
        for (int k = 0; k < 8; ++k)
          d = Union(d,
                    Box(Rotate(q - c, -45.0f * static_cast<float>(k)), {0, 0.34f}, {0.075f, 0.09f}, 0.025f));
        return Subtract(d, Circle(q, c, 0.13f));
      },
      kWhite);
}

void SoundOn(SpritePainter& p) {
  const V c(0.46f, 0.5f);
  p.Fill(
      [&](V q) {
        // Both rings are centred on the speaker's mouth. Clipping them to 48 degrees above and
        // below the horizontal leaves two arcs on the right, and the speaker is joined afterwards
        // so that the clip does not touch it.
        float waves = Union(Ring(q, c, 0.2f, 0.07f), Ring(q, c, 0.34f, 0.07f));
        return Union(Speaker(q), Intersect(waves, Wedge(q, c, -48, 48)));
      },
      kWhite);
}

void SoundOff(SpritePainter& p) {
  p.Fill(
      [](V q) {
        float cross = Union(Segment(q, {0.6f, 0.36f}, {0.86f, 0.64f}, 0.09f),
                            Segment(q, {0.6f, 0.64f}, {0.86f, 0.36f}, 0.09f));
        return Union(Speaker(q), cross);
      },
      kWhite);
}

void Music(SpritePainter& p) {
  // Squeezing y by 0.78 turns the circle into an oval 0.11 by about 0.086 in half-size. The final
  // factor scales the value back, so it does not overstate the distance to the edge.
  auto head = [](V q, V c) { return (glm::length((q - c) / V(1.0f, 0.78f)) - 0.11f) * 0.78f; };
  p.Fill(
      [&](V q) {
        float d = Union(head(q, {0.3f, 0.24f}), head(q, {0.7f, 0.32f}));
        d = Union(d, Union(Box(q, {0.38f, 0.52f}, {0.035f, 0.28f}), Box(q, {0.78f, 0.6f}, {0.035f, 0.28f})));
        // The beam runs from the left edge of the first stem, 0.345, to the right edge of the
        // second, 0.815, so neither stem sticks out beside it.
        const V beam[] = {{0.345f, 0.7f}, {0.815f, 0.78f}, {0.815f, 0.9f}, {0.345f, 0.82f}};
        return Union(d, Polygon(q, beam));
      },
      kWhite);
}

void Video(SpritePainter& p) {
  const V lens[] = {{0.7f, 0.5f}, {0.94f, 0.7f}, {0.94f, 0.3f}};
  const V play[] = {{0.33f, 0.37f}, {0.33f, 0.63f}, {0.55f, 0.5f}};
  p.Fill(
      [&](V q) {
        // The play mark is a hole through the body, not a second colour, so whatever lies behind
        // the icon shows through it.
        return Subtract(Union(Box(q, {0.42f, 0.5f}, {0.34f, 0.25f}, 0.07f), Polygon(q, lens) - 0.02f),
                        Polygon(q, play) - 0.015f);
      },
      kWhite);
}

void Close(SpritePainter& p) {
  p.Fill(
      [](V q) {
        return Union(Segment(q, {0.25f, 0.25f}, {0.75f, 0.75f}, 0.15f),
                     Segment(q, {0.25f, 0.75f}, {0.75f, 0.25f}, 0.15f));
      },
      kWhite);
}

void Check(SpritePainter& p) {
  p.Fill(
      [](V q) {
        // Both strokes share the corner at (0.42, 0.28), so they meet without a notch.
        return Union(Segment(q, {0.2f, 0.5f}, {0.42f, 0.28f}, 0.15f),
                     Segment(q, {0.42f, 0.28f}, {0.82f, 0.72f}, 0.15f));
      },
      kWhite);
}

void Car(SpritePainter& p) {
  const V body[] = {{0.05f, 0.3f}, {0.95f, 0.3f}, {0.95f, 0.44f}, {0.87f, 0.5f}, {0.67f, 0.54f},
                    {0.55f, 0.7f}, {0.3f, 0.7f},  {0.19f, 0.54f}, {0.05f, 0.5f}};
  const V front[] = {{0.33f, 0.56f}, {0.47f, 0.56f}, {0.47f, 0.65f}, {0.37f, 0.65f}};
  const V rear[] = {{0.51f, 0.56f}, {0.62f, 0.56f}, {0.54f, 0.65f}, {0.51f, 0.65f}};
  p.Fill(
      [&](V q) {
        float d = Subtract(Polygon(q, body) - 0.03f, Union(Polygon(q, front), Polygon(q, rear)));
        // The arches are cut with radius 0.13 before wheels of 0.1 are added, which leaves a clear
        // gap of 0.03 around each wheel. Cutting last would take the wheels away too.
        d = Subtract(d, Union(Circle(q, {0.27f, 0.3f}, 0.13f), Circle(q, {0.73f, 0.3f}, 0.13f)));
        return Union(d, Union(Circle(q, {0.27f, 0.3f}, 0.1f), Circle(q, {0.73f, 0.3f}, 0.1f)));
      },
      kWhite);
}

}  // namespace hl::icons
