#pragma once
// Images materials sample: Texture holds RGBA8 pixels made in code; RenderTexture (its own file) is drawn
// into by a camera. Row 0 is the bottom row, so texture coordinate (0, 0) is the bottom-left corner.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/render/GpuResource.h"

namespace hl {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

class TextureBase {
 public:
  virtual ~TextureBase() = default;
  std::string name;
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;

  int width() const { return w; }
  int height() const { return h; }
  virtual bool isRenderTexture() const { return false; }
  std::uint64_t version() const { return changeVersion; }
  const GpuSlot& gpu() const { return gpuSlot; }

 protected:
  void Changed();
  int w = 0, h = 0;
  std::uint64_t changeVersion = 1;
  GpuSlot gpuSlot;
};

class Texture : public TextureBase {
 public:
  // Sizes below 1 become 1. Pixels start white.
  Texture(int width, int height, bool mipmaps = true);

  bool mipmaps() const { return mips; }
  Color GetPixel(int x, int y) const;           // clamped to the edges
  void SetPixel(int x, int y, const Color& c);  // ignored outside
  void Fill(const Color& c);
  const std::vector<std::uint8_t>& rgba() const { return pixels; }
  // Makes the changes visible to the renderer (uploaded before the next draw that uses it).
  void Apply() { Changed(); }

  // A 1×1 white texture shared by everything that has none.
  static std::shared_ptr<Texture> White();
  // A soft round spot, the default look of particles.
  static std::shared_ptr<Texture> SoftCircle(int size = 32);

 private:
  bool mips;
  std::vector<std::uint8_t> pixels;
};

}  // namespace hl
