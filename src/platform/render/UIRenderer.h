#pragma once
// Turns the interface model into batched triangles, once per frame after the world cameras. Canvases draw
// bottom to top by sort order; inside one, objects draw in hierarchy order, so later siblings cover earlier
// ones. Images show their sprite (or a plain colour) Simple, Sliced (9-slice) or Filled; texts are laid
// out with the font atlas; a RectMask2D clips what lies under it; canvas groups fade their subtree.
//
// Output is one vertex and index list in screen pixels (origin bottom-left) and the runs of it that share
// a texture and a clip rectangle: each run is one draw call. Plain-colour quads take whatever texture the
// run has, so they never split one. The lists are reused, so a warm frame allocates nothing.
#include <cstdint>
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/ui/Rect.h"

namespace hl {

class Canvas;
class Font;
class Image;
class Text;
class TextureBase;
class Transform;
struct Sprite;

struct UIVertex {
  float x, y, u, v;
  std::uint8_t r, g, b, a;
  float textured;  // 0: plain colour, 1: texture × colour
};

struct UIClip {
  bool on = false;
  int x = 0, y = 0, width = 0, height = 0;  // screen pixels
  bool operator==(const UIClip&) const = default;
};

struct UIBatch {
  const TextureBase* texture = nullptr;  // nullptr: only plain colours
  UIClip clip;
  std::uint32_t firstIndex = 0, indexCount = 0;
};

struct UIDrawList {
  std::vector<UIVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<UIBatch> batches;
  int screenWidth = 1, screenHeight = 1;
  void Clear();
  int triangles() const { return static_cast<int>(indices.size() / 3); }
};

class UIRenderer {
 public:
  // Builds the frame's geometry for a screen of this size (the size canvases lay out in).
  void Build(int screenWidth, int screenHeight);
  const UIDrawList& drawList() const { return list; }

 private:
  using Matrix3 = glm::mat3;
  void DrawRoot(Canvas& canvas);
  void Walk(const Transform& node, float alpha, UIClip clip, bool root);
  void DrawImage(const Image& image, const Matrix3& toScreen, Color color, const UIClip& clip);
  void DrawText(const Text& text, const Matrix3& toScreen, Color color, const UIClip& clip);

  // Geometry, in an element's local units, sent through its local-to-screen matrix.
  void Begin(const TextureBase* texture, const UIClip& clip);
  void Quad(Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1);
  void Fan(Vector2 centre, const Vector2* rim, int count, const Rect& r, Vector2 uv0, Vector2 uv1);
  std::uint32_t Vertex(Vector2 local, Vector2 uv);
  void Sliced(const Rect& r, const Sprite& s);
  void Filled(const Image& image, const Rect& r, Vector2 uv0, Vector2 uv1);
  void Radial(const Image& image, const Rect& r, Vector2 uv0, Vector2 uv1);

  UIDrawList list;
  std::vector<Canvas*> roots;
  Canvas* drawing = nullptr;
  Matrix3 toScreen{1.0f};
  std::uint8_t rgba[4] = {255, 255, 255, 255};
  float textured = 0.0f;
};

}  // namespace hl
