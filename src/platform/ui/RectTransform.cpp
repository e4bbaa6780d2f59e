/*
 * Turns anchors, pivot, offsets and the object's Transform into a rectangle and a local-to-canvas
 * matrix. Layout recurses up to the root canvas and applies LayoutIn on the way back down;
 * corners, bounds and point tests build on its result. Scaling to screen pixels is the last step
 * of ScreenRect, and undoing it the first of ScreenToLocal. Results are not stored, so a change to
 * an ancestor shows in the next call.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"

namespace hl {
namespace {

Matrix3 Translate(Vector2 t) {
  Matrix3 m(1.0f);
  // glm matrices are indexed by column, so the third column holds the translation.
  m[2] = glm::vec3(t, 1.0f);
  return m;
}

// The columns are the images of the x and y axes: a point is scaled along the element's own axes
// first, then turned counter-clockwise.
Matrix3 RotateScale(float degrees, Vector2 s) {
  const float r = degrees * Mathf::Deg2Rad;
  const float c = std::cos(r), sn = std::sin(r);
  Matrix3 m(1.0f);
  m[0] = glm::vec3(c * s.x, sn * s.x, 0.0f);
  m[1] = glm::vec3(-sn * s.y, c * s.y, 0.0f);
  return m;
}

Vector2 Apply(const Matrix3& m, Vector2 p) { return Vector2(m * glm::vec3(p, 1.0f)); }

Rect ScreenLayoutRect() {
  return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace

// Resizing moves the pivot too, so the position must make up for it. With pivot 0.5, size 100 and
// position 0, raising the minimum from -50 to -30 gives size 80 and position 10; the maximum stays
// at 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 change = value - offsetMin();
  sizeDelta -= change;
  anchoredPosition += change * (Vector2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 change = value - offsetMax();
  sizeDelta += change;
  // The lower-left corner stays put because the position grows by the same change * pivot that the
  // larger size subtracts in offsetMin().
  anchoredPosition += change * pivot;
}

void RectTransform::Stretch() {
  anchorMin = Vector2(0.0f);
  anchorMax = Vector2(1.0f);
  anchoredPosition = Vector2(0.0f);
  sizeDelta = Vector2(0.0f);
}

RectTransform* RectTransform::parentRect() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (RectTransform* r = t->gameObject()->GetComponent<RectTransform>()) return r;
  return nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

float RectTransform::scaleFactor() const {
  const Canvas* c = canvas();
  return c ? c->scaleFactor() : 1.0f;
}

bool RectTransform::IsCanvasRoot() const {
  const Canvas* c = GetComponent<Canvas>();
  return c && c->isRootCanvas();
}

bool RectTransform::RootLayout(Rect& outRect, Matrix3& outToCanvas) const {
  if (!IsCanvasRoot()) return false;
  const Vector2 size = GetComponent<Canvas>()->canvasSize();
  // A root is laid out as if its pivot were central, whatever its own fields say; the translation
  // by half the size then puts its lower-left corner at canvas (0,0).
  outRect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
  outToCanvas = Translate(size * 0.5f);
  return true;
}

void RectTransform::LayoutIn(const Rect& pr, const Matrix3& parentToCanvas, Rect& outRect,
                             Matrix3& outToCanvas) const {
  // In a parent 400 wide, anchors 0 and 1 with sizeDelta -20 give a width of 380; with equal
  // anchors the size is sizeDelta alone.
  const Vector2 span = pr.size() * (anchorMax - anchorMin) + sizeDelta;
  outRect = {-span.x * pivot.x, -span.y * pivot.y, span.x, span.y};
  const Vector2 aMin = pr.min() + anchorMin * pr.size();
  const Vector2 aMax = pr.min() + anchorMax * pr.size();
  const Vector2 reference = aMin + (aMax - aMin) * pivot;
  const Transform& t = transform();
  const Vector2 position = reference + anchoredPosition + Vector2(t.localPosition());
  const float angle = t.localEulerAngles().z;
  // Applied right to left: scale and rotation come first, while the pivot is still the origin, so
  // they act about it. The move into the parent and the parent's own matrix follow.
  outToCanvas = parentToCanvas * Translate(position) * RotateScale(angle, Vector2(t.localScale()));
}

// Both walk up to the root on every call; the interface renderer lays out top-down with LayoutIn instead.
Rect RectTransform::rect() const {
  Rect r;
  Matrix3 m;
  if (RootLayout(r, m)) return r;
  // An element outside any canvas lays out in the screen, so that it still has a sensible size.
  const RectTransform* parent = parentRect();
  // Sizes depend only on the parent's size, anchors and sizeDelta, so no matrix is needed on this
  // walk.
  const Rect pr = parent ? parent->rect() : ScreenLayoutRect();
  const Vector2 span = pr.size() * (anchorMax - anchorMin) + sizeDelta;
  return {-span.x * pivot.x, -span.y * pivot.y, span.x, span.y};
}

Matrix3 RectTransform::LocalToCanvas() const {
  Rect r;
  Matrix3 m;
  Layout(r, m);
  return m;
}

void RectTransform::Layout(Rect& outRect, Matrix3& outToCanvas) const {
  if (RootLayout(outRect, outToCanvas)) return;
  Rect pr = ScreenLayoutRect();
  Matrix3 pm(1.0f);
  // The parent has to be laid out first, since LayoutIn reads both results; a topmost element
  // keeps the screen rectangle and identity matrix.
  if (const RectTransform* parent = parentRect()) parent->Layout(pr, pm);
  LayoutIn(pr, pm, outRect, outToCanvas);
}

void RectTransform::GetCanvasCorners(Vector2 (&corners)[4]) const {
  Rect r;
  Matrix3 m;
  Layout(r, m);
  corners[0] = Apply(m, {r.xMin(), r.yMin()});
  corners[1] = Apply(m, {r.xMin(), r.yMax()});
  corners[2] = Apply(m, {r.xMax(), r.yMax()});
  corners[3] = Apply(m, {r.xMax(), r.yMin()});
}

// Rotation can put any corner at an extreme, so all four are compared.
Rect RectTransform::CanvasRect() const {
  Vector2 c[4];
  GetCanvasCorners(c);
  Vector2 lo = c[0], hi = c[0];
  for (const Vector2& p : c) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Rect::MinMax(lo, hi);
}

Rect RectTransform::ScreenRect() const {
  const Rect r = CanvasRect();
  const float s = scaleFactor();
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
  const Matrix3 m = LocalToCanvas();
  const float det = glm::determinant(m);
  // A scale of zero on either axis leaves the matrix without an inverse. The far-off point falls
  // outside the element's rectangle, so the hit test fails.
  if (std::abs(det) < 1e-12f) return Vector2(1e30f);  // scaled to nothing: nothing is inside
  // The matrix ends in canvas units, so the pixels are divided by the scale factor before the
  // inverse is applied.
  return Apply(glm::inverse(m), screenPoint / scaleFactor());
}

}  // namespace hl
