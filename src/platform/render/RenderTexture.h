#pragma once
// An image a camera draws into, and that materials can then sample (the blurred background behind menus).
// Colour is 8-bit RGBA with one mip level; depth is 0, 16 or 24 bits.
#include "platform/render/Texture.h"

namespace hl {

class RenderTexture : public TextureBase {
 public:
  RenderTexture(int width, int height, int depthBits = 24);
  bool isRenderTexture() const override { return true; }
  int depth() const { return depthBits; }
  // Frees what the card holds for it; drawing into it again makes it anew.
  void Release();
  // Changes the size (the next draw into it makes its storage again).
  void SetSize(int width, int height);

 private:
  int depthBits;
};

}  // namespace hl
