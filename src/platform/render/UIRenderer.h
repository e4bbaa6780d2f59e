#pragma once
// Turns the interface model into batched triangles, once per frame after the world cameras. Canvases draw
// bottom to top by sort order; inside one, objects draw in hierarchy order, so later siblings cover earlier
// ones. Images show their sprite (or a plain colour) Simple, Sliced (9-slice) or Filled; texts are laid
// out with the font atlas; a RectMask2D clips what lies under it; canvas groups fade their subtree.
//
// Output is one vertex and index list in screen pixels (origin bottom-left) and the runs of it that share
// a texture and a clip rectangle: each run is one draw call. Plain-colour quads form runs of their own,
// drawn with a white texture. The lists are reused, so a warm frame allocates nothing.
//
// What is kept between frames: each object's interface components (looked up again only when its
// components change), the layout (applied top-down, one step per element), and each graphic's triangles,
// keyed by everything that shapes them (matrix, rectangle, colour, sprite, fill, text and its settings),
// so an unchanged graphic is copied, not rebuilt. When nothing changed at all the list's `revision` stays
// the same and a backend need not upload it again.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/ui/Rect.h"

namespace hl {

class Canvas;
class CanvasGroup;
class Font;
class GameObject;
class Graphic;
class Image;
class RectMask2D;
class RectTransform;
class Text;
class TextureBase;
class Transform;
struct Sprite;

struct UIVertex {
  float x, y, u, v;
  std::uint8_t r, g, b, a;
};

struct UIClip {
  bool on = false;
  int x = 0, y = 0, width = 0, height = 0;  // screen pixels
  bool operator==(const UIClip&) const = default;
};

struct UIBatch {
  const TextureBase* texture = nullptr;  // nullptr: plain colours
  UIClip clip;
  std::uint32_t firstIndex = 0, indexCount = 0;
};

struct UIDrawList {
  std::vector<UIVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<UIBatch> batches;
  int screenWidth = 1, screenHeight = 1;
  std::uint64_t revision = 0;  // changes whenever the content differs from the previous frame's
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
  struct Layout {
    Rect rect;
    Matrix3 toCanvas{1.0f};
  };
  // The interface components of one object, found once per change of its components.
  struct Parts {
    std::uint64_t stamp = 0;
    const RectTransform* rect = nullptr;
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const RectMask2D* mask = nullptr;
    std::vector<const Graphic*> graphics;
    std::vector<bool> isText;
    std::uint64_t usedAt = 0;
  };
  // Everything a graphic's triangles depend on; equal keys make equal triangles.
  struct Key {
    Matrix3 m{1.0f};
    Rect r;
    Color color{0.0f};
    Vector2 pivot{0.0f};
    const void* sprite = nullptr;
    const TextureBase* texture = nullptr;
    Rect spriteRect;
    Vector4 border{0.0f};
    float pixelsPerUnit = 0.0f, fill = 0.0f;
    int textureWidth = 0, textureHeight = 0, type = 0, fillMethod = 0, fillOrigin = 0;
    int fontSize = 0, alignment = 0;
    bool clockwise = false, preserveAspect = false, bold = false, wrap = false;
    bool operator==(const Key& o) const;
  };
  struct Geometry {
    bool valid = false;
    Key key;
    std::string words;   // the sprite's name or the text
    bool begun = false;  // whether it opened a batch (an empty text does not)
    const TextureBase* texture = nullptr;
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;  // from 0
    std::uint64_t usedAt = 0;
  };
  struct Drawn {
    const Graphic* graphic;
    UIClip clip;
    bool operator==(const Drawn&) const = default;
  };

  void DrawRoot(Canvas& canvas);
  Layout ChainLayout(const Transform& node);
  void Walk(const Transform& node, float alpha, UIClip clip, bool root, const Layout& parent);
  const Parts& PartsOf(const GameObject& go);
  void DrawGraphic(const Graphic& graphic, bool isText, const Matrix3& toScreen, const Rect& r, Vector2 pivot,
                   Color color, const UIClip& clip);
  void DrawImage(const Image& image, const Sprite* sprite, const Matrix3& toScreen, Rect r, Vector2 pivot,
                 Color color, const UIClip& clip);
  void DrawText(const Text& text, const Matrix3& toScreen, const Rect& r, Color color, const UIClip& clip);
  void Prune();

  // Geometry, in an element's local units, sent through its local-to-screen matrix.
  void Begin(const TextureBase* texture, const UIClip& clip);
  void Quad(Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1);
  void Fan(Vector2 centre, const Vector2* rim, int count, const Rect& r, Vector2 uv0, Vector2 uv1);
  std::uint32_t Vertex(Vector2 local, Vector2 uv);
  // The 9-slice grid of a rectangle, cut to [cutMin, cutMax] along x (axis 0) or y (axis 1): a filled bar
  // with rounded ends keeps its ends' shape instead of stretching them over the whole bar.
  void Sliced(const Rect& r, const Sprite& s, int axis = 0, float cutMin = -1e30f, float cutMax = 1e30f);
  void Filled(const Image& image, const Sprite* sprite, const Rect& r, Vector2 uv0, Vector2 uv1);
  void Radial(const Image& image, const Rect& r, Vector2 uv0, Vector2 uv1);

  UIDrawList list;
  std::vector<Canvas*> roots;
  Canvas* drawing = nullptr;
  float scale = 1.0f;  // screen pixels per canvas unit of the canvas being drawn
  Matrix3 toScreen{1.0f};
  std::uint8_t rgba[4] = {255, 255, 255, 255};

  std::unordered_map<const GameObject*, Parts> parts;
  std::unordered_map<const Graphic*, Geometry> geometry;
  std::vector<Drawn> drawn, drawnBefore;
  bool rebuilt = false;  // some graphic's triangles were made anew this frame
  std::uint64_t frameNumber = 0;
  const TextureBase* begunTexture = nullptr;
  bool begunAny = false;
};

}  // namespace hl
