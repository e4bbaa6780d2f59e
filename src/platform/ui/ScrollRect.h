#pragma once
// A scroll view: a finger dragging anywhere on it moves its content inside the viewport. On release the
// content keeps its speed and slows down (inertia); Elastic lets it be pulled past its ends against
// growing resistance and springs back, Clamped stops it at the ends. The viewport (its own rectangle when
// none is set) clips the content: its object gets a RectMask2D when it has none.
//
// The content is expected to be a direct child of the viewport, so that both measure in the same units.
// The mouse wheel over the view scrolls it too, a fixed distance per notch and never past the ends; on a
// row that only scrolls sideways the ordinary up/down wheel moves it (down shows what comes next).
// Scrolling runs on real time, so menus scroll while the game is paused. Disabling the component stops
// scrolling (a row too short to scroll).
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Rect.h"

namespace hl {

class RectTransform;

class ScrollRect : public Component {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = false;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second
  float scrollSensitivity = 60.0f;  // viewport units per wheel notch
  Vector2 velocity{0.0f};           // viewport units per second
  // Raised with normalizedPosition() in the frame the content moved.
  Event<Vector2> onValueChanged;

  // 0 = content's left (bottom) edge at the viewport's, 1 = its right (top) edge at the viewport's.
  Vector2 normalizedPosition() const;
  // Places the content at once and stops any coasting.
  void SetNormalizedPosition(Vector2 value);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value);
  bool IsDragging() const { return dragging; }
  void StopMovement() { velocity = Vector2(0.0f); }
  RectTransform* viewRect() const;
  Rect ViewportScreenRect() const;

  // From the interface event system.
  void OnBeginDrag(const PointerEventData& data);
  void OnDrag(const PointerEventData& data);
  void OnEndDrag(const PointerEventData& data);
  void OnScroll(Vector2 notches);

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  Rect ViewBounds() const;                   // viewport rectangle in viewport units
  Rect ContentBounds() const;                // content's corners in viewport units
  Vector2 OffsetAfter(Vector2 delta) const;  // how far the content would sit outside its range
  Vector2 PointerInView(Vector2 screen) const;
  void MoveContentTo(Vector2 anchored);

  bool dragging = false;
  Vector2 dragStartPointer{0.0f};
  Vector2 dragStartContent{0.0f};
  Vector2 lastContent{0.0f};
  bool hasLast = false;
};

}  // namespace hl
