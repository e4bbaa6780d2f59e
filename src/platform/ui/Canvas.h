#pragma once
// The root of an interface layer. A root canvas covers the whole screen; its size in canvas units is the
// screen size divided by the scale factor of the CanvasScaler on the same object (1 without one).
//
// Canvases draw and receive touches bottom to top by sortingOrder, ties broken by creation order. A canvas
// inside another one draws as part of its parent unless overrideSorting gives it its own place. A disabled
// canvas hides its whole subtree, nested canvases included; the objects stay active.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"

namespace hl {

class RectTransform;

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;
  // Whether the keyboard's arrow keys may move the focus onto the widgets of this root canvas: off for a
  // race's controls, whose arrow keys steer.
  bool keyboardNavigation = true;

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  bool IsSortingRoot() const { return overrideSorting || isRootCanvas(); }
  // The root canvas's scale factor for the current screen size.
  float scaleFactor() const;
  // The root canvas's size in canvas units.
  Vector2 canvasSize() const;
  // Enabled, active, and no enclosing canvas is disabled.
  bool IsVisible() const;
  // The sort order that decides this canvas's place: its own when it is a sorting root, else its parent's.
  int EffectiveSortingOrder() const;
  std::uint64_t creationSerial() const { return serial; }

  // Every enabled canvas on an active object, in no particular order.
  static const std::vector<Canvas*>& All();
  // Visible sorting roots, bottom to top (the order to draw them in; touches test them in reverse).
  static void GetSortedRoots(std::vector<Canvas*>& out);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::uint64_t serial = 0;
};

}  // namespace hl
