#pragma once
// Named pieces of textures that interface images show. An Image names its sprite; the interface renderer
// finds it here each frame. A sprite is a rectangle of a texture (in texels, origin bottom-left) with
// 9-slice borders (left, bottom, right, top, in texels) that stay unstretched when the image is Sliced.
// pixelsPerUnit says how many texels make one canvas unit for those borders (2: a texture drawn at twice
// the detail it is usually shown at).
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/MathUtil.h"
#include "platform/render/Texture.h"
#include "platform/ui/Rect.h"

namespace hl {

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  Rect rect;             // texels
  Vector4 border{0.0f};  // left, bottom, right, top in texels
  float pixelsPerUnit = 1.0f;

  // The rectangle's corners as texture coordinates.
  Vector2 uvMin() const;
  Vector2 uvMax() const;
};

class Sprites {
 public:
  // Adds or replaces a sprite. A rect of zero size means the whole texture. Borders are clamped to fit.
  static void Register(const std::string& name, std::shared_ptr<Texture> texture, Rect rect = {},
                       Vector4 border = Vector4(0.0f), float pixelsPerUnit = 1.0f);
  // nullptr when no sprite has that name.
  static const Sprite* Find(std::string_view name);
  // Like Find, but logs a warning the first time each missing name is asked for, so a typo in a layout
  // shows up once instead of every frame.
  static const Sprite* FindOrWarn(std::string_view name);
  static int Count();
  static void Clear();
};

}  // namespace hl
