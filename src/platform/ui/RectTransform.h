#pragma once
// Layout of an interface element inside its parent's rectangle.
//
// The element's anchors are fractions of the parent rectangle; its size is the span between the anchors
// plus sizeDelta; anchoredPosition places its pivot relative to the anchor reference point (the anchors'
// span interpolated by the pivot). On top of that layout the object's Transform is honoured the way tweens
// and animations use it: localPosition x and y add an offset (z is ignored), localScale x and y scale about
// the pivot (a bar scaled to 0.3 wide shows 30 % of its fill), and rotation about z turns it (gauge needles).
//
// Canvas units: the root canvas's rectangle spans (0,0) to its canvasSize(), origin bottom-left; one canvas
// unit is scaleFactor() screen pixels. A root canvas's own rectangle always covers the screen. Objects
// without a RectTransform between two elements are passed over: the child lays out in the nearest
// ancestor rectangle.
#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"
#include "platform/ui/Rect.h"

namespace hl {

class Canvas;
using Matrix3 = glm::mat3;

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0.0f, 0.0f};
  Vector2 sizeDelta{100.0f, 100.0f};

  // Edges relative to the anchors: lower-left corner minus the lower-left anchor, upper-right corner minus
  // the upper-right anchor. Setting one keeps the opposite edge where it is.
  Vector2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vector2 offsetMax() const { return anchoredPosition + sizeDelta * (Vector2(1.0f) - pivot); }
  void SetOffsetMin(Vector2 value);
  void SetOffsetMax(Vector2 value);
  // Anchors at the parent's corners with zero offsets: the element fills its parent.
  void Stretch();
  void SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
  }

  RectTransform* parentRect() const;  // nearest ancestor with a RectTransform
  Canvas* canvas() const;             // nearest enclosing canvas (on this object or above)
  float scaleFactor() const;          // the root canvas's screen pixels per canvas unit

  // Own rectangle in local units, relative to the pivot (the pivot is at (0,0)).
  Rect rect() const;
  // Local units -> canvas units, through every enclosing rectangle.
  Matrix3 LocalToCanvas() const;
  // One step of the layout: this element's rectangle and local-to-canvas matrix inside a parent rectangle
  // (in the parent's local units) whose local-to-canvas matrix is given. rect() and LocalToCanvas() are
  // this applied from the root down; a walk over the tree can apply it once per element instead.
  void LayoutIn(const Rect& parentRect, const Matrix3& parentToCanvas, Rect& outRect,
                Matrix3& outToCanvas) const;
  // The same for a root canvas's own rectangle (its whole canvas), false when this is not one.
  bool RootLayout(Rect& outRect, Matrix3& outToCanvas) const;
  // rect() and LocalToCanvas() together, in one walk up to the root.
  void Layout(Rect& outRect, Matrix3& outToCanvas) const;
  // Corners in canvas units: lower-left, upper-left, upper-right, lower-right.
  void GetCanvasCorners(Vector2 (&corners)[4]) const;
  // Bounds of the corners, in canvas units and in screen pixels.
  Rect CanvasRect() const;
  Rect ScreenRect() const;
  Vector2 ScreenToLocal(Vector2 screenPoint) const;
  bool ContainsScreenPoint(Vector2 screenPoint) const { return rect().Contains(ScreenToLocal(screenPoint)); }

 private:
  bool IsCanvasRoot() const;
};

}  // namespace hl
