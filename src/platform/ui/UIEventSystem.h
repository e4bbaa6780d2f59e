#pragma once
// Delivers touches to the interface. Runs in BeginFrame, after InputSystem (add it after the input system),
// so widgets have their presses and clicks before any Update of the frame.
//
// For every finger (the mouse takes part as finger 0 when it acts as a touch): when it comes down, the
// topmost raycast target under it is found (canvases from the highest sort order down, and within a canvas
// later siblings above earlier ones; hidden, disabled, clipped and non-blocking subtrees are passed over),
// and the nearest Selectable above that target receives the press if it is interactable. When the finger
// has moved 10 pixels, the nearest enabled ScrollRect above the target starts dragging, and the press can
// no longer become a click. When the finger lifts, the pressed widget gets its release, and a click too if
// the finger is still over it. The mouse wheel scrolls the nearest enabled ScrollRect under the mouse.
// Each finger is tracked on its own, so two buttons can be held at once.
#include <cstdint>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Object.h"
#include "platform/input/Touch.h"
#include "platform/ui/PointerEventData.h"

namespace hl {

class Canvas;
class GameObject;
class ScrollRect;
class Selectable;

class UIEventSystem : public EngineSystem {
 public:
  static constexpr float kDragThreshold = 10.0f;  // pixels

  UIEventSystem();
  ~UIEventSystem() override;
  static UIEventSystem* Current();

  void BeginFrame() override;

  // The object of the topmost raycast target under a screen point, or nullptr.
  GameObject* RaycastAt(Vector2 screenPoint);
  // The widget a tap at a screen point would press (if interactable): the nearest enabled Selectable at
  // or above the topmost raycast target there, or nullptr.
  Selectable* SelectableAt(Vector2 screenPoint);
  // Whether the finger came down on the interface (so game code can ignore it as a swipe).
  bool IsPointerOverUI(int fingerId) const;
  static Vector2 ScreenToCanvas(const Canvas& canvas, Vector2 screenPoint);

 private:
  struct Pointer {
    int id = 0;
    Ref<Selectable> press;
    Ref<ScrollRect> drag;
    PointerEventData data;
    bool dragging = false;
    bool eligibleForClick = true;
    bool overUI = false;
    bool seen = false;
  };

  void Press(const Touch& t);
  void Move(Pointer& p, const Touch& t);
  void Release(Pointer& p, const Touch& t);
  void ReleaseStale();
  Pointer* Find(int id);
  GameObject* Visit(GameObject& go, bool isRoot, bool blocksAbove, Vector2 screen);

  std::vector<Pointer> pointers;
  std::vector<Canvas*> roots;  // scratch, kept to avoid allocating each frame
  bool warnedOrder = false;
};

}  // namespace hl
