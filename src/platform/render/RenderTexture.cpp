/*
 * Clamps a render target's size to at least 1x1 and its depth to 0, 16 or 24 bits, taking a new
 * change version on every resize or release.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>

namespace hl {

RenderTexture::RenderTexture(int width, int height, int depth) : depthBits(depth) {
  // Rounds down to a supported depth: 32 gives 24, 20 gives 16 and 8 gives 0.
  depthBits = depth >= 24 ? 24 : (depth >= 16 ? 16 : 0);
  filterMode = FilterMode::Bilinear;
  wrapMode = TextureWrapMode::Clamp;
  SetSize(width, height);
}

void RenderTexture::Release() {
  gpuSlot.Reset();
  Changed();
}

void RenderTexture::SetSize(int width, int height) {
  w = std::max(1, width);
  h = std::max(1, height);
  Changed();
}

}  // namespace hl
