/*
 * Walks the canvases Canvas::GetSortedRoots returns depth first, carrying opacity, clip and layout
 * down the tree, and appends screen-space triangles for the graphics that can show to one shared
 * list. DrawGraphic either replays a graphic's stored triangles or makes them again through
 * DrawImage or DrawText, which set toScreen and rgba before the shape helpers run, since Vertex
 * reads both. Begin must come before the indices it covers, because a batch records only where it
 * starts. Build fills in the batch lengths once the walk is over, then compares what was drawn
 * with the previous frame to decide whether the revision moves.
 */
#include "platform/render/UIRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Font.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hl {
namespace {

// Clamping comes first so that a value outside 0 to 1 cannot wrap around in the byte; 0.5 gives
// 127.5, which rounds to 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

// Rounds the edges, not the size, so two rectangles that share an edge also share a pixel
// boundary. The result is on even when the incoming clip was off.
UIClip Intersect(const UIClip& clip, const Rect& r) {
  int x0 = static_cast<int>(std::lround(r.xMin())), y0 = static_cast<int>(std::lround(r.yMin()));
  int x1 = static_cast<int>(std::lround(r.xMax())), y1 = static_cast<int>(std::lround(r.yMax()));
  if (clip.on) {
    x0 = std::max(x0, clip.x);
    y0 = std::max(y0, clip.y);
    x1 = std::min(x1, clip.x + clip.width);
    y1 = std::min(y1, clip.y + clip.height);
  }
  // Ranges that do not meet give a size of zero, not a negative one: a clip of 0 to 100 with a
  // rectangle of 120 to 150 leaves x0 = 120, x1 = 100 and width 0, which Walk takes as nothing to
  // show.
  return {true, x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Whether any of the rectangle, sent to the screen, can show inside the clip (or the screen).
bool Visible(const glm::mat3& m, const Rect& r, const UIClip& clip, int sw, int sh) {
  // The bounds start inverted so the first corner sets both. All four corners are sent through the
  // matrix because under rotation any of them may be the outermost; the box around them can keep a
  // rotated rectangle that just misses the clip, but drops none that reaches into it.
  Vector2 lo(1e30f), hi(-1e30f);
  for (Vector2 p : {r.min(), r.max(), Vector2(r.xMin(), r.yMax()), Vector2(r.xMax(), r.yMin())}) {
    Vector2 s(m * glm::vec3(p, 1.0f));
    lo = glm::min(lo, s);
    hi = glm::max(hi, s);
  }
  float x0 = 0, y0 = 0, x1 = static_cast<float>(sw), y1 = static_cast<float>(sh);
  if (clip.on) {
    x0 = static_cast<float>(clip.x);
    y0 = static_cast<float>(clip.y);
    x1 = x0 + static_cast<float>(clip.width);
    y1 = y0 + static_cast<float>(clip.height);
  }
  return hi.x > x0 && lo.x < x1 && hi.y > y0 && lo.y < y1;
}

// Where a ray from `c` (inside or on the edge of r) at `degrees` leaves the rectangle.
Vector2 Exit(const Rect& r, Vector2 c, float degrees) {
  const float a = degrees * Mathf::Deg2Rad;
  Vector2 d(std::cos(a), std::sin(a));
  // The cosine of 90 degrees comes out as a tiny number, not zero. With `c` on the left edge and
  // that number negative, the distance to the left side would be 0 and the ray would end where it
  // began, so near-zero parts are snapped.
  if (std::abs(d.x) < 1e-5f) d.x = 0.0f;
  if (std::abs(d.y) < 1e-5f) d.y = 0.0f;
  // The side reached first wins. From (0, 0) in a 100 by 50 rectangle at 45 degrees, the right
  // side is 141.4 away and the top 70.7, so the ray leaves at (50, 50).
  float t = 1e30f;
  if (d.x != 0.0f) t = std::min(t, ((d.x > 0 ? r.xMax() : r.xMin()) - c.x) / d.x);
  if (d.y != 0.0f) t = std::min(t, ((d.y > 0 ? r.yMax() : r.yMin()) - c.y) / d.y);
  return c + d * std::max(t, 0.0f);
}

// fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
float Wrap360(float deg) {
  deg = std::fmod(deg, 360.0f);
  return deg < 0.0f ? deg + 360.0f : deg;
}

}  // namespace

// Leaves revision alone, since it has to keep counting across frames; clearing the vectors keeps
// their capacity.
void UIDrawList::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
}

// How many frames a cache entry may go unused before it is dropped (its object hidden or destroyed).
constexpr std::uint64_t kKeepUnused = 300;

// Floats are compared exactly: a needless mismatch costs one rebuild, while a tolerance could
// leave stale triangles. The clip is not part of the key because no vertex depends on it, and
// DrawGraphic compares the words separately.
bool UIRenderer::Key::operator==(const Key& o) const {
  auto same = [](const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  };
  return m == o.m && same(r, o.r) && color == o.color && pivot == o.pivot && sprite == o.sprite &&
         texture == o.texture && same(spriteRect, o.spriteRect) && border == o.border &&
         pixelsPerUnit == o.pixelsPerUnit && fill == o.fill && textureWidth == o.textureWidth &&
         textureHeight == o.textureHeight && type == o.type && fillMethod == o.fillMethod &&
         fillOrigin == o.fillOrigin && fontSize == o.fontSize && alignment == o.alignment &&
         clockwise == o.clockwise && preserveAspect == o.preserveAspect && bold == o.bold && wrap == o.wrap;
}

// The frame number moves first because cache entries used during the walk are stamped with it.
void UIRenderer::Build(int screenWidth, int screenHeight) {
  ++frameNumber;
  list.Clear();
  list.screenWidth = std::max(1, screenWidth);
  list.screenHeight = std::max(1, screenHeight);
  rebuilt = false;
  drawn.clear();
  Canvas::GetSortedRoots(roots);
  for (Canvas* c : roots) DrawRoot(*c);
  // Each run ends where the next begins, so this must happen before any batch is erased. Starts of
  // 0, 6 and 6 with 18 indices in all give counts of 6, 0 and 12.
  for (std::size_t i = 0; i < list.batches.size(); ++i) {
    std::uint32_t end = i + 1 < list.batches.size() ? list.batches[i + 1].firstIndex
                                                    : static_cast<std::uint32_t>(list.indices.size());
    list.batches[i].indexCount = end - list.batches[i].firstIndex;
  }
  // A batch stays empty when its image had a fill of zero or a rectangle without area.
  std::erase_if(list.batches, [](const UIBatch& b) { return b.indexCount == 0; });
  // Same graphics in the same order and clips, none of them reshaped: the very list of last frame.
  if (rebuilt || drawn != drawnBefore) ++list.revision;
  // Swapping keeps both buffers allocated; the older list is cleared at the next Build.
  std::swap(drawn, drawnBefore);
  // Sweeping only on multiples of the limit keeps the full scan rare, so an entry goes after 301
  // to 600 unused frames, depending on where its last use fell.
  if (frameNumber % kKeepUnused == 0) Prune();
}

// The subtraction cannot wrap, since Build calls this only when the frame number is a multiple of
// kKeepUnused and so at least that large. Only usedAt is read, never the objects whose addresses
// serve as keys.
void UIRenderer::Prune() {
  const std::uint64_t before = frameNumber - kKeepUnused;
  std::erase_if(geometry, [before](const auto& entry) { return entry.second.usedAt < before; });
  std::erase_if(parts, [before](const auto& entry) { return entry.second.usedAt < before; });
}

// The returned reference outlives later insertions, as unordered_map does not move its elements,
// so the recursion in Walk may add entries while a caller holds one. Entries are erased only in
// Prune, after the walk.
const UIRenderer::Parts& UIRenderer::PartsOf(const GameObject& go) {
  Parts& p = parts[&go];
  p.usedAt = frameNumber;
  if (p.stamp == go.componentsStamp()) return p;
  p.stamp = go.componentsStamp();
  p.rect = go.GetComponent<RectTransform>();
  p.canvas = go.GetComponent<Canvas>();
  p.group = go.GetComponent<CanvasGroup>();
  p.mask = go.GetComponent<RectMask2D>();
  p.graphics.clear();
  p.isText.clear();
  // Graphics keep the order of the components, which is also their drawing order on the object.
  // isText runs parallel to graphics and tells DrawGraphic which static_cast is right.
  for (const auto& component : go.Components()) {
    if (const auto* image = dynamic_cast<const Image*>(component.get())) {
      p.graphics.push_back(image);
      p.isText.push_back(false);
    } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
      p.graphics.push_back(text);
      p.isText.push_back(true);
    }
  }
  return p;
}

// The layout of the nearest rectangle at or above `node`, the long way (once per canvas drawn).
UIRenderer::Layout UIRenderer::ChainLayout(const Transform& node) {
  Layout l;
  for (const Transform* t = &node; t; t = t->parent()) {
    if (const RectTransform* rt = t->gameObject()->GetComponent<RectTransform>()) {
      // When RootLayout returns false, the rectangle's own rect and matrix are used instead.
      if (!rt->RootLayout(l.rect, l.toCanvas)) {
        l.rect = rt->rect();
        l.toCanvas = rt->LocalToCanvas();
      }
      return l;
    }
  }
  // With no rectangle anywhere above, the layout is the whole screen and the matrix stays the
  // identity.
  l.rect = {0.0f, 0.0f, static_cast<float>(list.screenWidth), static_cast<float>(list.screenHeight)};
  return l;
}

void UIRenderer::DrawRoot(Canvas& canvas) {
  drawing = &canvas;
  scale = canvas.scaleFactor();
  float alpha = 1.0f;
  // Asks from the parent, not the canvas itself, because Walk applies the canvas's own group and
  // would otherwise count it twice.
  if (const Transform* parent = canvas.transform().parent())
    alpha = CanvasGroup::For(*parent->gameObject()).alpha;
  Walk(canvas.transform(), alpha, UIClip{}, true, ChainLayout(canvas.transform()));
}

// Opacity and clip are passed by value, so changes made here reach this object's subtree but not
// its siblings. An inactive object ends its whole branch.
void UIRenderer::Walk(const Transform& node, float alpha, UIClip clip, bool root, const Layout& parent) {
  const GameObject& go = *node.gameObject();
  if (!go.activeInHierarchy()) return;
  const Parts& p = PartsOf(go);
  // The root skips this test, since a sorting root would otherwise refuse to draw itself.
  if (!root && p.canvas && (!p.canvas->enabled() || p.canvas->IsSortingRoot()))
    return;  // hidden, or drawn at its own place in the canvas order
  // Under a parent opacity of 0.5, a group of 0.8 gives 0.4, or 0.8 when it ignores parent groups.
  if (p.group && p.group->enabled())
    alpha = (p.group->ignoreParentGroups ? 1.0f : alpha) * Mathf::Clamp01(p.group->alpha);
  Layout here = parent;  // the root's own layout came with it; an object without a rectangle is passed over
  if (p.rect && !root) p.rect->LayoutIn(parent.rect, parent.toCanvas, here.rect, here.toCanvas);
  // Zero opacity skips only this object's graphics. The children are still walked, because a group
  // further down may ignore its parents and show again.
  if (p.rect && alpha > 0.0f && !p.graphics.empty()) {
    // The scale stands on the left so it applies after the local-to-canvas step and also turns the
    // translation into pixels.
    const Matrix3 m =
        Matrix3(glm::vec3(scale, 0, 0), glm::vec3(0, scale, 0), glm::vec3(0, 0, 1)) * here.toCanvas;
    // The graphics of one object share its rectangle, so the test runs at most once, and only when
    // one of them has something to draw.
    int visible = -1;  // not yet known
    for (std::size_t i = 0; i < p.graphics.size(); ++i) {
      const Graphic& graphic = *p.graphics[i];
      if (!graphic.enabled()) continue;
      Color color = graphic.color * graphic.tint;
      color.a *= alpha;
      if (color.a <= 0.0f) continue;
      if (visible < 0) visible = Visible(m, here.rect, clip, list.screenWidth, list.screenHeight) ? 1 : 0;
      // Leaves the loop but not the method: children may lie outside this rectangle and still be
      // on screen.
      if (visible == 0) break;
      DrawGraphic(graphic, p.isText[i], m, here.rect, p.rect->pivot, color, clip);
    }
  }
  // The clip is narrowed after the object's own graphics are drawn, so a mask cuts its children
  // and not itself.
  if (p.mask && p.mask->enabled() && p.rect) {
    clip = Intersect(clip, p.mask->ScreenRect());
    if (clip.width == 0 || clip.height == 0) return;  // nothing under it can show
  }
  for (int i = 0; i < node.childCount(); ++i) Walk(*node.GetChild(i), alpha, clip, false, here);
}

void UIRenderer::DrawGraphic(const Graphic& graphic, bool isText, const Matrix3& m, const Rect& r,
                             Vector2 pivot, Color color, const UIClip& clip) {
  // Fields that do not apply to the kind of graphic keep their defaults, so they cannot cause a
  // mismatch. A text leaves out the pivot, for example, because DrawText does not use it.
  Key key;
  key.m = m;
  key.r = r;
  key.color = color;
  const std::string* words = nullptr;
  const Sprite* sprite = nullptr;
  if (isText) {
    const Text& text = static_cast<const Text&>(graphic);
    words = &text.text;
    key.fontSize = text.fontSize;
    key.alignment = static_cast<int>(text.alignment);
    key.bold = text.bold;
    key.wrap = text.wrap;
  } else {
    const Image& image = static_cast<const Image&>(graphic);
    words = &image.sprite;
    sprite = image.sprite.empty() ? nullptr : Sprites::FindOrWarn(image.sprite);
    key.pivot = pivot;
    key.sprite = sprite;
    // These are copied out of the sprite so that a change made to it in place is noticed even
    // though its address stays the same.
    if (sprite) {
      key.texture = sprite->texture.get();
      key.spriteRect = sprite->rect;
      key.border = sprite->border;
      key.pixelsPerUnit = sprite->pixelsPerUnit;
      key.textureWidth = sprite->texture ? sprite->texture->width() : 0;
      key.textureHeight = sprite->texture ? sprite->texture->height() : 0;
    }
    key.type = static_cast<int>(image.type);
    key.fillMethod = static_cast<int>(image.fillMethod);
    key.fillOrigin = image.fillOrigin;
    key.clockwise = image.fillClockwise;
    key.preserveAspect = image.preserveAspect;
    key.fill = image.fillAmount();
  }
  // Recorded before the cache is consulted and even if no triangles follow. The clip is kept here,
  // so a moved mask changes the revision while the stored triangles are reused.
  drawn.push_back({&graphic, clip});
  Geometry& geo = geometry[&graphic];  // a graphic seen for the first time gets its entry
  geo.usedAt = frameNumber;
  if (!geo.valid || !(geo.key == key) || geo.words != *words) {
    rebuilt = true;
    // New geometry goes straight into the frame's list; these marks show which part of it to copy
    // into the cache afterwards.
    const std::size_t v0 = list.vertices.size(), i0 = list.indices.size();
    // Reset first because DrawText can return without calling Begin, and the entry must then
    // record that no batch was opened.
    begunAny = false;
    begunTexture = nullptr;
    if (isText)
      DrawText(static_cast<const Text&>(graphic), m, r, color, clip);
    else
      DrawImage(static_cast<const Image&>(graphic), sprite, m, r, pivot, color, clip);
    geo.valid = true;
    geo.key = key;
    geo.words = *words;
    geo.begun = begunAny;
    geo.texture = begunTexture;
    geo.vertices.assign(list.vertices.begin() + static_cast<std::ptrdiff_t>(v0), list.vertices.end());
    geo.indices.clear();
    // Indices are stored relative to the graphic's first vertex: with v0 at 40, index 42 is kept
    // as 2, and a replay that starts at vertex 100 turns it into 102.
    for (std::size_t i = i0; i < list.indices.size(); ++i)
      geo.indices.push_back(list.indices[i] - static_cast<std::uint32_t>(v0));
    return;
  }
  if (!geo.begun) return;
  Begin(geo.texture, clip);
  const auto base = static_cast<std::uint32_t>(list.vertices.size());
  list.vertices.insert(list.vertices.end(), geo.vertices.begin(), geo.vertices.end());
  for (std::uint32_t i : geo.indices) list.indices.push_back(base + i);
}

// Joins only the last batch, since reaching further back would put these triangles beneath ones
// already drawn. Textures A, B, A therefore make three batches.
void UIRenderer::Begin(const TextureBase* texture, const UIClip& clip) {
  begunAny = true;
  begunTexture = texture;
  if (!list.batches.empty()) {
    const UIBatch& last = list.batches.back();
    if (last.clip == clip && last.texture == texture) return;
  }
  list.batches.push_back({texture, clip, static_cast<std::uint32_t>(list.indices.size()), 0});
}

// Returns the position in the whole list, which is what the index buffer needs. The third
// component of 1 lets the matrix translate the point.
std::uint32_t UIRenderer::Vertex(Vector2 local, Vector2 uv) {
  const Vector2 p(toScreen * glm::vec3(local, 1.0f));
  list.vertices.push_back({p.x, p.y, uv.x, uv.y, rgba[0], rgba[1], rgba[2], rgba[3]});
  return static_cast<std::uint32_t>(list.vertices.size() - 1);
}

// p0 and p1 are opposite corners. A rectangle without width or height adds nothing; otherwise it
// adds four vertices and six indices.
void UIRenderer::Quad(Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1) {
  if (p0.x == p1.x || p0.y == p1.y) return;
  const std::uint32_t a = Vertex(p0, uv0), b = Vertex({p0.x, p1.y}, {uv0.x, uv1.y});
  const std::uint32_t c = Vertex(p1, uv1), d = Vertex({p1.x, p0.y}, {uv1.x, uv0.y});
  for (std::uint32_t i : {a, b, c, a, c, d}) list.indices.push_back(i);
}

// Needs at least one rim point, in order of turn; n points make n - 1 triangles. Texture
// coordinates follow each point's place in r, so a growing fill uncovers the picture without
// moving it. Four points give 9 indices, padded to 12 by a triangle of no area.
void UIRenderer::Fan(Vector2 centre, const Vector2* rim, int count, const Rect& r, Vector2 uv0, Vector2 uv1) {
  auto uvAt = [&](Vector2 p) {
    // The small minimum avoids dividing by zero when the rectangle has no width or height.
    Vector2 t((p.x - r.xMin()) / std::max(r.width, 1e-6f), (p.y - r.yMin()) / std::max(r.height, 1e-6f));
    return uv0 + t * (uv1 - uv0);
  };
  const std::uint32_t c = Vertex(centre, uvAt(centre));
  std::uint32_t prev = Vertex(rim[0], uvAt(rim[0]));
  for (int i = 1; i < count; ++i) {
    const std::uint32_t next = Vertex(rim[i], uvAt(rim[i]));
    for (std::uint32_t k : {c, prev, next}) list.indices.push_back(k);
    prev = next;
  }
  // Keeps the run's later quads on six-index boundaries, where the software renderer looks for rectangles.
  if ((count - 1) % 2 != 0)
    for (int k = 0; k < 3; ++k) list.indices.push_back(c);
}

void UIRenderer::DrawImage(const Image& image, const Sprite* sprite, const Matrix3& m, Rect r, Vector2 pivot,
                           Color color, const UIClip& clip) {
  toScreen = m;
  for (int i = 0; i < 4; ++i) rgba[i] = ToByte(color[i]);
  // Opened before the shape is known, so a fill of zero still counts as begun and leaves an empty
  // batch for Build to remove.
  Begin(sprite ? sprite->texture.get() : nullptr, clip);
  const Vector2 uv0 = sprite ? sprite->uvMin() : Vector2(0.0f),
                uv1 = sprite ? sprite->uvMax() : Vector2(1.0f);
  // Sliced images are left out because their borders already keep the corners in shape. A square
  // sprite in a 200 by 100 rectangle shrinks to 100 by 100, and a pivot of 0.5 moves it 50 to the
  // right, while a pivot of 0 keeps it at the left.
  if (sprite && image.preserveAspect && image.type != Image::Type::Sliced && sprite->rect.height > 0.0f) {
    const float aspect = sprite->rect.width / sprite->rect.height;
    const Vector2 size = r.width > r.height * aspect ? Vector2(r.height * aspect, r.height)
                                                     : Vector2(r.width, r.width / aspect);
    r = {r.x + (r.width - size.x) * pivot.x, r.y + (r.height - size.y) * pivot.y, size.x, size.y};
  }
  switch (image.type) {
    case Image::Type::Sliced:
      // A sprite without borders, or no sprite at all, falls through to the single stretched quad
      // below.
      if (sprite && sprite->border != Vector4(0.0f)) {
        Sliced(r, *sprite);
        return;
      }
      break;
    case Image::Type::Filled:
      Filled(image, sprite, r, uv0, uv1);
      return;
    default:
      break;  // Tiled draws stretched, like Simple
  }
  Quad(r.min(), r.max(), uv0, uv1);
}

void UIRenderer::Sliced(const Rect& r, const Sprite& s, int axis, float cutMin, float cutMax) {
  // Borders are given in texture pixels, so they are divided here for the positions but used as
  // they are for the texture coordinates.
  const Vector4 b = s.border / s.pixelsPerUnit;  // left, bottom, right, top in local units
  // When the two borders do not fit, both shrink by the same factor so the inner lines meet and do
  // not cross: 20 and 20 in a width of 30 become 15 and 15, and the middle band vanishes.
  const float sx = b.x + b.z > r.width ? r.width / (b.x + b.z) : 1.0f;
  const float sy = b.y + b.w > r.height ? r.height / (b.y + b.w) : 1.0f;
  const float xs[4] = {r.xMin(), r.xMin() + b.x * sx, r.xMax() - b.z * sx, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + b.y * sy, r.yMax() - b.w * sy, r.yMax()};
  const float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
  const float us[4] = {s.rect.xMin() / tw, (s.rect.xMin() + s.border.x) / tw,
                       (s.rect.xMax() - s.border.z) / tw, s.rect.xMax() / tw};
  const float vs[4] = {s.rect.yMin() / th, (s.rect.yMin() + s.border.y) / th,
                       (s.rect.yMax() - s.border.w) / th, s.rect.yMax() / th};
  // The range cuts along one axis only; these pointers let the same loop serve both.
  const float* at = axis == 0 ? xs : ys;
  const float* tex = axis == 0 ? us : vs;
  const float* across = axis == 0 ? ys : xs;
  const float* acrossTex = axis == 0 ? vs : us;
  for (int k = 0; k < 3; ++k) {
    // Each band of the grid is cut to the range, its texture coordinates moving with it.
    const float lo = std::clamp(at[k], cutMin, cutMax), hi = std::clamp(at[k + 1], cutMin, cutMax);
    // Also drops bands of no width, which keeps the division below from being by zero.
    if (hi <= lo) continue;
    // A band from 10 to 90 with coordinates 0.2 to 0.8 has 0.0075 per unit; cut at 50 it ends at
    // 0.2 + 40 * 0.0075 = 0.5.
    const float perUnit = (tex[k + 1] - tex[k]) / (at[k + 1] - at[k]);
    const float tLo = tex[k] + (lo - at[k]) * perUnit, tHi = tex[k] + (hi - at[k]) * perUnit;
    for (int o = 0; o < 3; ++o) {
      if (axis == 0)
        Quad({lo, across[o]}, {hi, across[o + 1]}, {tLo, acrossTex[o]}, {tHi, acrossTex[o + 1]});
      else
        Quad({across[o], lo}, {across[o + 1], hi}, {acrossTex[o], tLo}, {acrossTex[o + 1], tHi});
    }
  }
}

// Straight fills shorten the rectangle and the texture range by the same fraction, so the picture
// is revealed, not squeezed. From the right, a fill of 0.3 on 0 to 100 covers 70 to 100. Borders
// matter only to straight fills; Radial stretches the whole sprite.
void UIRenderer::Filled(const Image& image, const Sprite* sprite, const Rect& r, Vector2 uv0, Vector2 uv1) {
  const float f = image.fillAmount();
  if (f <= 0.0f) return;
  const bool sliced = sprite && sprite->border != Vector4(0.0f);
  switch (image.fillMethod) {
    case Image::FillMethod::Horizontal:
      if (sliced) {
        const bool right = image.fillOrigin == Image::kOriginRight;
        Sliced(r, *sprite, 0, right ? r.xMax() - r.width * f : r.xMin(),
               right ? r.xMax() : r.xMin() + r.width * f);
      } else if (image.fillOrigin == Image::kOriginRight) {
        Quad({r.xMax() - r.width * f, r.yMin()}, r.max(), {uv1.x - (uv1.x - uv0.x) * f, uv0.y}, uv1);
      } else {
        Quad(r.min(), {r.xMin() + r.width * f, r.yMax()}, uv0, {uv0.x + (uv1.x - uv0.x) * f, uv1.y});
      }
      return;
    case Image::FillMethod::Vertical:
      if (sliced) {
        const bool top = image.fillOrigin == Image::kOriginTop;
        Sliced(r, *sprite, 1, top ? r.yMax() - r.height * f : r.yMin(),
               top ? r.yMax() : r.yMin() + r.height * f);
      } else if (image.fillOrigin == Image::kOriginTop) {
        Quad({r.xMin(), r.yMax() - r.height * f}, r.max(), {uv0.x, uv1.y - (uv1.y - uv0.y) * f}, uv1);
      } else {
        Quad(r.min(), {r.xMax(), r.yMin() + r.height * f}, uv0, {uv1.x, uv0.y + (uv1.y - uv0.y) * f});
      }
      return;
    default:
      Radial(image, r, uv0, uv1);
  }
}

void UIRenderer::Radial(const Image& image, const Rect& r, Vector2 uv0, Vector2 uv1) {
  // Per method, for each fill origin: the direction the clockwise fill starts in and the point it turns
  // about (a corner for a quarter, an edge's middle for a half, the centre for a full turn).
  static constexpr float kStart[3][4] = {{90, 0, -90, 180}, {180, 90, 0, -90}, {-90, 0, 90, 180}};
  const int method = image.fillMethod == Image::FillMethod::Radial90    ? 0
                     : image.fillMethod == Image::FillMethod::Radial180 ? 1
                                                                        : 2;
  // Keeps the origin inside the four columns of both tables.
  const int origin = std::clamp(image.fillOrigin, 0, 3);
  const float span = method == 0 ? 90.0f : method == 1 ? 180.0f : 360.0f;
  const Vector2 lo = r.min(), hi = r.max(), mid = r.center();
  const Vector2 pivots[3][4] = {{lo, {lo.x, hi.y}, hi, {hi.x, lo.y}},
                                {{mid.x, lo.y}, {lo.x, mid.y}, {mid.x, hi.y}, {hi.x, mid.y}},
                                {mid, mid, mid, mid}};
  const Vector2 c = pivots[method][origin];
  const float sweep = image.fillAmount() * span;
  // Angles grow counter-clockwise, so a clockwise fill turns by negative steps.
  float start = kStart[method][origin], dir = -1.0f;
  // The other direction covers the same span from its far end: a quarter that starts at 90 going
  // clockwise starts at 0 and climbs.
  if (!image.fillClockwise) {
    start -= span;
    dir = 1.0f;
  }
  // Six places suffice: the two ends of the sweep and at most four corners between them.
  Vector2 rim[6];
  int n = 0;
  rim[n++] = Exit(r, c, start);
  float cornerAt[4];
  Vector2 corners[4] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
  int order[4], kept = 0;
  for (int i = 0; i < 4; ++i) {
    const Vector2 d = corners[i] - c;
    // A quarter turns about a corner, and that corner has no direction from itself.
    if (glm::dot(d, d) < 1e-8f) continue;
    const float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    const float s = Wrap360(dir < 0 ? start - a : a - start);
    // Corners exactly at either end are left out because Exit already lands on them. For a
    // clockwise quarter about the lower left of a 100 by 100 square with fill 0.8, the sweep is
    // 72: the corner at 45 stays, and the rim is (0, 100), (100, 100) and about (100, 32.5).
    if (s <= 0.0f || s >= sweep) continue;
    cornerAt[i] = s;
    int k = kept++;
    // An insertion sort by angle turned, since the corners are visited in a fixed order and Fan
    // would draw overlapping triangles from an unsorted rim.
    for (; k > 0 && cornerAt[order[k - 1]] > s; --k) order[k] = order[k - 1];
    order[k] = i;
  }
  for (int k = 0; k < kept; ++k) rim[n++] = corners[order[k]];
  rim[n++] = Exit(r, c, start + dir * sweep);
  Fan(c, rim, n, r, uv0, uv1);
}

void UIRenderer::DrawText(const Text& text, const Matrix3& m, const Rect& r, Color color,
                          const UIClip& clip) {
  const FontAtlas& atlas = FontAtlas::Get();
  const Font& font = atlas.face(text.bold);
  if (!font.loaded() || text.text.empty()) return;
  const float size = static_cast<float>(std::max(1, text.fontSize));
  // The length of the matrix's first column is the number of pixels per local unit along x, and
  // rotation does not change it. Size 20 at a scale of 2 asks for a bake of 40.
  const float pixelsPerUnit = glm::length(Vector2(m[0]));
  const Font::Bake& bake = font.BakeFor(size * pixelsPerUnit);
  const float k = size / bake.pixelSize;  // local units per baked pixel
  const float wrapWidth = text.wrap ? r.width : 0.0f;
  toScreen = m;
  for (int i = 0; i < 4; ++i) rgba[i] = ToByte(color[i]);
  Begin(atlas.texture().get(), clip);

  // The first pass only counts lines, because the block's height must be known before its first
  // line can be placed. Both passes need the same size and wrap width to break alike.
  int lines = 0;
  font.ForEachLine(text.text, size, wrapWidth, [&](std::size_t, std::size_t, float) { ++lines; });
  const float lineHeight = font.LineHeight(size);
  // Descent is subtracted, so a value below the baseline is negative: three lines of height 24
  // with ascent 18 and descent -5 make 48 + 18 + 5 = 71.
  const float inkHeight = static_cast<float>(lines - 1) * lineHeight + font.Ascent(size) - font.Descent(size);
  // Alignment counts through a grid of three columns, top row first: 5 is column 2, row 1, the
  // right side at middle height.
  const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
  const float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + inkHeight * 0.5f : r.yMin() + inkHeight;
  // Snapping divides by the diagonal of the matrix and moves x and y apart from each other, which
  // works only without rotation or mirroring.
  const bool axisAligned = m[0][1] == 0.0f && m[1][0] == 0.0f && m[0][0] > 0.0f && m[1][1] > 0.0f;
  int line = 0;
  font.ForEachLine(text.text, size, wrapWidth, [&](std::size_t begin, std::size_t end, float width) {
    float x = column == 0 ? r.xMin() : column == 1 ? r.center().x - width * 0.5f : r.xMax() - width;
    float y = top - font.Ascent(size) - static_cast<float>(line++) * lineHeight;
    if (axisAligned) {  // whole screen pixels keep the glyphs sharp
      const Vector2 p(m * glm::vec3(x, y, 1.0f));
      // The offset is found in pixels and brought back to local units: 10.3 at a scale of 2 moves
      // x by -0.15 and lands on 10. Only the line's start is snapped.
      x += (std::round(p.x) - p.x) / m[0][0];
      y += (std::round(p.y) - p.y) / m[1][1];
    }
    const std::string_view s(text.text);
    std::size_t i = begin;
    while (i < end) {
      // Decoding moves i past the character, so the following one is read through a copy. It is
      // looked up only within the line, and 0 stands for none.
      const std::uint32_t cp = DecodeUtf8(s, i);
      std::size_t peek = i;
      const std::uint32_t next = i < end ? DecodeUtf8(s, peek) : 0;
      const Font::Glyph& g = font.GlyphOf(bake, cp);
      // A glyph without width, such as a space, draws nothing but still moves x on below.
      if (g.x1 > g.x0)
        Quad({x + g.x0 * k, y + g.y0 * k}, {x + g.x1 * k, y + g.y1 * k}, {g.u0, g.v0}, {g.u1, g.v1});
      x += font.Advance(cp, next, size);
    }
  });
}

}  // namespace hl
