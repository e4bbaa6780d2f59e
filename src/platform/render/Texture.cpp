/*
 * Keeps RGBA pixels in memory, four bytes each and row after row, and builds two ready-made
 * textures. Change versions come from one counter shared by all textures, so no two changes get
 * the same number, even on different textures. SetPixel and Fill alter the bytes without taking a
 * new version, which lets many writes be followed by a single Apply, as in SoftCircle.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

namespace hl {

namespace {
// Rounds to the nearest step instead of cutting off: 0.5 becomes 127.5 and then 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
// Atomic: start-up paints some textures on a worker thread while the window opens.
std::uint64_t NextVersion() {
  static std::atomic<std::uint64_t> counter = 1;
  return ++counter;
}
}  // namespace

void TextureBase::Changed() { changeVersion = NextVersion(); }

Texture::Texture(int width, int height, bool mipmaps) : mips(mipmaps) {
  w = std::max(1, width);
  h = std::max(1, height);
  // Starts as opaque white, which White relies on: it sets no pixel.
  pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 255);
  Changed();
}

Color Texture::GetPixel(int x, int y) const {
  // Reading outside the texture gives the nearest edge pixel, whereas SetPixel ignores such
  // positions.
  x = std::clamp(x, 0, w - 1);
  y = std::clamp(y, 0, h - 1);
  const std::uint8_t* p =
      &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  std::uint8_t* p =
      &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
  for (int i = 0; i < 4; ++i) p[i] = ToByte(c[i]);
}

void Texture::Fill(const Color& c) {
  for (std::size_t i = 0; i < pixels.size(); i += 4)
    for (int k = 0; k < 4; ++k) pixels[i + static_cast<std::size_t>(k)] = ToByte(c[k]);
}

std::shared_ptr<Texture> Texture::White() {
  // Built once on first use, and every caller gets the same object, so changing its pixels or
  // settings affects them all.
  static std::shared_ptr<Texture> white = [] {
    auto t = std::make_shared<Texture>(1, 1, false);
    t->name = "White";
    return t;
  }();
  return white;
}

std::shared_ptr<Texture> Texture::SoftCircle(int size) {
  auto t = std::make_shared<Texture>(size, size, true);
  t->name = "SoftCircle";
  t->wrapMode = TextureWrapMode::Clamp;
  float r = static_cast<float>(t->width()) * 0.5f;
  for (int y = 0; y < t->height(); ++y) {
    for (int x = 0; x < t->width(); ++x) {
      // Measures from pixel centres, scaled so that the edge is at 1: with size 4, x = 0 gives
      // (0.5 - 2) / 2 = -0.75.
      float dx = (static_cast<float>(x) + 0.5f - r) / r, dy = (static_cast<float>(y) + 0.5f - r) / r;
      float a = Mathf::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
      // Smoothstep eases the fade at the centre and the rim: a = 0.25 gives about 0.16 and a = 0.5
      // gives 0.5. Beyond the radius a is 0, so the corners are fully transparent.
      t->SetPixel(x, y, {1, 1, 1, a * a * (3.0f - 2.0f * a)});
    }
  }
  t->Apply();
  return t;
}

}  // namespace hl
