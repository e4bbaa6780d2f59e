/*
 * Scrolls by rewriting the content's anchoredPosition; no scroll offset is stored apart from it. A
 * drag, the wheel and LateUpdate each work out a wanted position, ask OffsetAfter how far that
 * would leave the content outside its range, correct it, and hand it to MoveContentTo, which drops
 * the axes that do not scroll. LateUpdate then compares the position with the one it saw last,
 * which gives both the speed a drag leaves behind and the change event. Bounds are measured afresh
 * on each call, so a resized view or content needs no notice.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace hl {
namespace {

// Resistance when pulled past an end: the content follows less and less, never more than a view's size.
float RubberBand(float over, float viewSize) {
  // Guards the division below; a view without size lets nothing be pulled out.
  if (viewSize <= 0.0f) return 0.0f;
  // Pulled 100 past the end of a 200 wide view: 100 * 0.55 / 200 + 1 = 1.275, and (1 - 1 / 1.275)
  // * 200 gives about 43. However large the pull, the result stays below 200.
  const float stretched = (1.0f - 1.0f / (std::abs(over) * 0.55f / viewSize + 1.0f)) * viewSize;
  return over < 0.0f ? -stretched : stretched;
}

// The shift that brings content back into range on one axis, 0 when it already covers the view.
// With a view of 0..100, content at 20..220 gives -20 and content at -150..50 gives 50.
float AxisOffset(float viewMin, float viewMax, float contentMin, float contentMax) {
  if (contentMax - contentMin <= viewMax - viewMin) return viewMin - contentMin;  // short: keep at the start
  if (contentMin > viewMin) return viewMin - contentMin;
  if (contentMax < viewMax) return viewMax - contentMax;
  return 0.0f;
}

// How much of the hidden length lies before the view's start. A view from 0 to 100 over content
// from -50 to 250 hides 200, so the result is 50 / 200 = 0.25. Equal sizes hide nothing and would
// divide by zero, hence the early 0.
float AxisNormalized(float viewMin, float viewSize, float contentMin, float contentSize) {
  const float hidden = contentSize - viewSize;
  if (std::abs(hidden) < 1e-4f) return 0.0f;
  return (viewMin - contentMin) / hidden;
}

}  // namespace

void ScrollRect::Awake() {
  GameObject* clipObject = viewport ? viewport->gameObject() : gameObject();
  if (!clipObject->GetComponent<RectMask2D>()) clipObject->AddComponent<RectMask2D>();
}

void ScrollRect::OnDisable() {
  // A finger still down has no further effect: OnDrag needs this flag, and another OnBeginDrag
  // must set it.
  dragging = false;
  velocity = Vector2(0.0f);
}

RectTransform* ScrollRect::viewRect() const {
  RectTransform* v = viewport.Get();
  return v ? v : GetComponent<RectTransform>();
}

Rect ScrollRect::ViewportScreenRect() const {
  const RectTransform* v = viewRect();
  return v ? v->ScreenRect() : Rect{};
}

Rect ScrollRect::ViewBounds() const {
  const RectTransform* v = viewRect();
  return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
  const RectTransform* v = viewRect();
  const RectTransform* c = content.Get();
  if (!v || !c) return {};
  Vector2 corners[4];
  c->GetCanvasCorners(corners);
  // Corners go from canvas space into the viewport's own space, where ViewBounds is measured too;
  // the two can be compared only there.
  const Matrix3 toView = glm::inverse(v->LocalToCanvas());
  // Starts inside out so that the first corner replaces both limits.
  Vector2 lo(1e30f), hi(-1e30f);
  for (const Vector2& p : corners) {
    const Vector2 q(toView * glm::vec3(p, 1.0f));
    lo = glm::min(lo, q);
    hi = glm::max(hi, q);
  }
  return Rect::MinMax(lo, hi);
}

// Tests a move without making it: delta is added to the measured bounds only. Axes that do not
// scroll report 0, so they neither spring nor clamp.
Vector2 ScrollRect::OffsetAfter(Vector2 delta) const {
  if (movementType == MovementType::Unrestricted) return Vector2(0.0f);
  const Rect view = ViewBounds();
  const Rect c = ContentBounds();
  Vector2 offset(0.0f);
  if (horizontal) offset.x = AxisOffset(view.xMin(), view.xMax(), c.xMin() + delta.x, c.xMax() + delta.x);
  if (vertical) offset.y = AxisOffset(view.yMin(), view.yMax(), c.yMin() + delta.y, c.yMax() + delta.y);
  return offset;
}

Vector2 ScrollRect::normalizedPosition() const {
  const Rect view = ViewBounds();
  const Rect c = ContentBounds();
  return {AxisNormalized(view.xMin(), view.width, c.xMin(), c.width),
          AxisNormalized(view.yMin(), view.height, c.yMin(), c.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Rect view = ViewBounds();
  const Rect b = ContentBounds();
  Vector2 pos = c->anchoredPosition;
  // AxisNormalized solved for the content's start. With a view 100 wide from 0 and content 300
  // wide, 0.25 puts the start at 0 - 0.25 * 200 = -50; the distance from where it is now is added
  // to the position. The value is not clamped, and both axes are written even if one does not
  // scroll.
  pos.x += (view.xMin() - value.x * (b.width - view.width)) - b.xMin();
  pos.y += (view.yMin() - value.y * (b.height - view.height)) - b.yMin();
  c->anchoredPosition = pos;
  velocity = Vector2(0.0f);  // placed on purpose: no coasting away from there
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  SetNormalizedPosition({value, normalizedPosition().y});
}

Vector2 ScrollRect::PointerInView(Vector2 screen) const {
  const RectTransform* v = viewRect();
  return v ? v->ScreenToLocal(screen) : screen;
}

void ScrollRect::MoveContentTo(Vector2 anchored) {
  RectTransform* c = content.Get();
  if (!c) return;
  if (!horizontal) anchored.x = c->anchoredPosition.x;
  if (!vertical) anchored.y = c->anchoredPosition.y;
  c->anchoredPosition = anchored;
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  if (!content) return;
  dragging = true;
  velocity = Vector2(0.0f);
  dragStartPointer = PointerInView(data.position);
  dragStartContent = content->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  RectTransform* c = content.Get();
  if (!dragging || !c) return;
  // Measured from the drag's start rather than the last event, so movement lost at an end is not
  // added up and the content meets the finger again when it comes back.
  Vector2 pos = dragStartContent + (PointerInView(data.position) - dragStartPointer);
  const Vector2 offset = OffsetAfter(pos - c->anchoredPosition);
  // First puts the content exactly at its end, which is all Clamped needs. Elastic then lets it
  // out again by the damped share: an offset of -100 in a 200 wide view ends about 43 past the end
  // instead of 100.
  pos += offset;
  if (movementType == MovementType::Elastic) {
    const Rect view = ViewBounds();
    if (offset.x != 0.0f) pos.x -= RubberBand(offset.x, view.width);
    if (offset.y != 0.0f) pos.y -= RubberBand(offset.y, view.height);
  }
  MoveContentTo(pos);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging = false; }

void ScrollRect::OnScroll(Vector2 notches) {
  RectTransform* c = content.Get();
  // During a drag the next OnDrag would overwrite the wheel's step, so the wheel waits.
  if (!c || dragging || !isActiveAndEnabled()) return;
  Vector2 step(0.0f);
  if (horizontal && !vertical) {
    // The stronger wheel direction wins, sideways on a tie. One notch down (y = -1) gives step.x =
    // -1, which at a sensitivity of 60 moves the content 60 units left.
    step.x = -(std::abs(notches.y) > std::abs(notches.x) ? -notches.y : notches.x);
  } else {
    step.x = horizontal ? -notches.x : 0.0f;
    step.y = vertical ? -notches.y : 0.0f;
  }
  Vector2 pos = c->anchoredPosition + step * scrollSensitivity;
  if (movementType != MovementType::Unrestricted) pos += OffsetAfter(pos - c->anchoredPosition);
  velocity = Vector2(0.0f);
  MoveContentTo(pos);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  const float dt = Time::unscaledDeltaTime();
  // The drag speed below is divided by dt.
  if (dt <= 0.0f) return;
  const Vector2 offset = OffsetAfter(Vector2(0.0f));
  if (!dragging && (offset != Vector2(0.0f) || velocity != Vector2(0.0f))) {
    Vector2 pos = c->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
        // The spring starts from the coasting speed, so a flick runs past the end before it turns
        // back.
        float speed = velocity[axis];
        pos[axis] = Mathf::SmoothDamp(pos[axis], pos[axis] + offset[axis], speed, elasticity, dt);
        velocity[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
      } else if (inertia) {
        // The power of dt makes the slowdown independent of the frame rate: at 0.135, a speed of
        // 1000 is 135 after one second, however many frames that took.
        velocity[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity[axis]) < 1.0f) velocity[axis] = 0.0f;
        pos[axis] += velocity[axis] * dt;
      } else {
        velocity[axis] = 0.0f;
      }
    }
    if (movementType == MovementType::Clamped) pos += OffsetAfter(pos - c->anchoredPosition);
    MoveContentTo(pos);
  }
  const Vector2 now = c->anchoredPosition;
  if (dragging && inertia && hasLast) {
    const Vector2 frameVelocity = (now - lastContent) / dt;
    // Blends in a sixth of the new speed at 60 frames a second, and all of it from 0.1 s upwards.
    // One jerky frame hardly counts, while a finger that rests before lifting lets the speed fade.
    velocity = glm::mix(velocity, frameVelocity, Mathf::Clamp01(dt * 10.0f));
  }
  // The first pass only records the position. Later ones also notice moves made from outside, such
  // as SetNormalizedPosition.
  if (!hasLast || now != lastContent) {
    if (hasLast) onValueChanged.Invoke(normalizedPosition());
    lastContent = now;
    hasLast = true;
  }
}

}  // namespace hl
