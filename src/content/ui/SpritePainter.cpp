/*
 * Measures polygons, lists star corners and moves a finished painting into a texture. Shapes
 * gather in a premultiplied buffer through the header's templates; WriteTo() then turns them into
 * straight colour, bleeds that into clear pixels and sets the texels, leaving Apply() to the
 * caller.
 */
#include "content/ui/SpritePainter.h"

#include "platform/render/Texture.h"

namespace hl {

namespace sdf {

// Keeps the smallest squared distance to an edge and takes one root at the end. The sign flips at
// each edge a sideways ray crosses, so an odd count means inside, whichever way the points run.
// Neighbouring points must differ, as the squared edge length is a divisor.
float Polygon(Vector2 p, const Vector2* v, int n) {
  float d = glm::dot(p - v[0], p - v[0]);
  float sign = 1.0f;
  for (int i = 0, j = n - 1; i < n; j = i, ++i) {
    const Vector2 e = v[j] - v[i], wv = p - v[i];
    const Vector2 b = wv - e * Mathf::Clamp01(glm::dot(wv, e) / glm::dot(e, e));
    d = std::min(d, glm::dot(b, b));
    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * wv.y> e.y * wv.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

// Needs room for points * 2 entries in out: five tips give ten corners, 36 degrees apart,
// clockwise.
void StarPoints(Vector2 c, float outer, float inner, int points, Vector2* out) {
  for (int i = 0; i < points * 2; ++i) {
    const float a = Mathf::PI * 0.5f - static_cast<float>(i) * Mathf::PI / static_cast<float>(points);
    const float r = (i % 2 == 0) ? outer : inner;
    out[i] = c + Vector2(std::cos(a), std::sin(a)) * r;
  }
}

}  // namespace sdf

SpritePainter::SpritePainter(int width, int height)
    : w(std::max(1, width)), h(std::max(1, height)), pixels(static_cast<std::size_t>(w * h), Vector4(0.0f)) {}

void SpritePainter::WriteTo(Texture& texture, int x0, int y0) const {
  std::vector<Vector4> straight(pixels.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const Vector4& p = pixels[i];
    straight[i] = p.a > 1e-4f ? Vector4(Vector3(p) / p.a, p.a) : Vector4(0.0f);
  }
  // A few rounds of spreading edge colours outwards; the alpha stays zero.
  std::vector<Vector4> spread = straight;
  // Reads come from straight and writes go to spread, so colour moves at most one pixel per round,
  // whatever the scan order.
  for (int round = 0; round < 3; ++round) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        Vector4& out = spread[static_cast<std::size_t>(y * w + x)];
        if (out.a > 0.0f || out != Vector4(0.0f)) continue;
        Vector3 sum(0.0f);
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            const Vector4& n = straight[static_cast<std::size_t>(ny * w + nx)];
            if (n.a > 0.0f || n != Vector4(0.0f)) {
              sum += Vector3(n);
              ++count;
            }
          }
        if (count) out = Vector4(sum / static_cast<float>(count), 0.0f);
      }
    }
    straight = spread;
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      texture.SetPixel(x0 + x, y0 + y, straight[static_cast<std::size_t>(y * w + x)]);
}

}  // namespace hl
