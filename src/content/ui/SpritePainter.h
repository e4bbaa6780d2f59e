#pragma once
// Paints one interface sprite from signed-distance shapes: each shape is a function giving the distance
// from a point to its edge (negative inside), and its coverage of a pixel comes from that distance, which
// anti-aliases every edge by exactly one pixel at the size the sprite is made at.
//
// Coordinates are in units of the sprite's height: (0, 0) bottom-left, y up, so a square icon spans 0..1
// both ways. Shapes are composited front over back in premultiplied colour.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/MathUtil.h"

namespace hl {

class Texture;

namespace sdf {
inline float Circle(Vector2 p, Vector2 c, float r) { return glm::length(p - c) - r; }
inline float Ring(Vector2 p, Vector2 c, float r, float width) {
  return std::abs(Circle(p, c, r)) - width * 0.5f;
}
// A box with rounded corners: centre, half size, corner radius.
inline float Box(Vector2 p, Vector2 c, Vector2 half, float radius = 0.0f) {
  Vector2 q = glm::abs(p - c) - half + Vector2(radius);
  return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
// A stroke from a to b with round ends.
inline float Segment(Vector2 p, Vector2 a, Vector2 b, float width) {
  Vector2 pa = p - a, ba = b - a;
  float h = Mathf::Clamp01(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-12f));
  return glm::length(pa - ba * h) - width * 0.5f;
}
float Polygon(Vector2 p, const Vector2* v, int n);
template <int N>
float Polygon(Vector2 p, const Vector2 (&v)[N]) {
  return Polygon(p, v, N);
}
inline float Union(float a, float b) { return std::min(a, b); }
inline float Intersect(float a, float b) { return std::max(a, b); }
inline float Subtract(float a, float b) { return std::max(a, -b); }
// The points of a star with `points` tips around c, the first tip straight up.
void StarPoints(Vector2 c, float outer, float inner, int points, Vector2* out);
}  // namespace sdf

class SpritePainter {
 public:
  SpritePainter(int width, int height);
  int width() const { return w; }
  int height() const { return h; }
  float aspect() const { return static_cast<float>(w) / static_cast<float>(h); }

  template <class Shape>
  void Fill(Shape&& shape, Color c) {
    Shade(shape, [&](Vector2) { return c; });
  }
  // Fills with a colour that varies over the shape (gradients).
  template <class Shape, class Colour>
  void Shade(Shape&& shape, Colour&& colour) {
    Each([&](Vector2 p, Vector4& dst) {
      float cover = Coverage(shape(p));
      if (cover <= 0.0f) return;
      Color c = colour(p);
      float a = c.a * cover;
      dst = Vector4(Vector3(c) * a, a) + dst * (1.0f - a);
    });
  }
  // Cuts the shape out of everything painted so far.
  template <class Shape>
  void Erase(Shape&& shape) {
    Each([&](Vector2 p, Vector4& dst) { dst *= 1.0f - Coverage(shape(p)); });
  }
  // Writes the sprite into the texture with its lower-left corner at (x, y). Fully clear pixels take the
  // colour of their painted neighbours, so filtering at the edges does not darken them.
  void WriteTo(Texture& texture, int x, int y) const;

 private:
  float Coverage(float distance) const { return Mathf::Clamp01(0.5f - distance * static_cast<float>(h)); }
  template <class F>
  void Each(F&& f) {
    const float inv = 1.0f / static_cast<float>(h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        f(Vector2((static_cast<float>(x) + 0.5f) * inv, (static_cast<float>(y) + 0.5f) * inv),
          pixels[static_cast<std::size_t>(y * w + x)]);
  }
  int w, h;
  std::vector<Vector4> pixels;  // premultiplied
};

}  // namespace hl
