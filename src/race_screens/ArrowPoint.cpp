/*
 * Projects the player and the opponent to the screen and places an arrow where the line between
 * them meets the margin rectangle. The spot is then slid along that edge until the arrow and its
 * label clear the listed HUD items, or both are hidden. Start records the label's authored offset,
 * which the placement test and the upright correction both rely on.
 */
#include "race_screens/ArrowPoint.h"

#include <cmath>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hl {

// The offset is kept only for a label that is a direct child of the arrow, since just that one is
// turned back in KeepDistanceUpright.
void ArrowPoint::Start() {
  if (GameObject* p = GameObject::FindWithTag("Player")) player = &p->transform();
  if (GameObject* t = GameObject::FindWithTag("Opponent")) target = &t->transform();
  RectTransform* label = Distext ? Distext->gameObject()->GetComponent<RectTransform>() : nullptr;
  distanceOnArrow = label && arrowPointerUI && label->transform().parent() == &arrowPointerUI->transform();
  if (distanceOnArrow) distanceOffset = label->anchoredPosition;
}

void ArrowPoint::KeepDistanceUpright(float arrowDegrees) {
  if (!distanceOnArrow) return;
  RectTransform* label = Distext->gameObject()->GetComponent<RectTransform>();
  if (!label) return;
  // Turning the offset by the opposite angle cancels the arrow's own turn. With an offset of (0,
  // -40) and the arrow at 90 degrees this gives (-40, 0), which the arrow turns back to (0, -40)
  // on screen.
  const float a = glm::radians(-arrowDegrees);
  const float c = std::cos(a), s = std::sin(a);
  label->anchoredPosition = {distanceOffset.x * c - distanceOffset.y * s,
                             distanceOffset.x * s + distanceOffset.y * c};
  label->transform().SetLocalEulerAngles({0.0f, 0.0f, -arrowDegrees});
}

bool ArrowPoint::Alive(Transform* t, Transform*& seen, Ref<GameObject>& ref) {
  if (!t) return false;
  // The transform is dereferenced only when the pointer is new, so it must be live at that moment.
  // Later calls ask the reference instead.
  if (t != seen) {
    seen = t;
    ref = t->gameObject();
  }
  return ref.Get() != nullptr;
}

Rect ArrowPoint::Footprint(Vector2 at) const {
  const Vector2 half = arrowPointerUI->rect().size() * arrowPointerUI->scaleFactor() * 0.5f;
  Rect r = Rect::MinMax(at - half, at + half);
  const RectTransform* label = distanceOnArrow ? Distext->gameObject()->GetComponent<RectTransform>() : nullptr;
  if (!label) return r;
  const float s = label->scaleFactor();
  const Vector2 centre = at + distanceOffset * s, labelHalf = label->rect().size() * s * 0.5f;
  return Rect::MinMax(glm::min(r.min(), centre - labelHalf), glm::max(r.max(), centre + labelHalf));
}

bool ArrowPoint::SlidePastKeepClear(Vector2& at, Vector2 margin, Vector2 screen) const {
  constexpr int kMaxSlides = 8;
  constexpr float kGap = 2.0f;  // pixels left between the pointer and what it slid past
  // Half a pixel of tolerance absorbs rounding. A corner counts as a side edge, so the pointer
  // slides vertically from there.
  const bool sideEdge = at.x <= margin.x + 0.5f || at.x >= screen.x - margin.x - 0.5f;
  // Moving past one item can land on another, so the test repeats. The limit stops two items from
  // bouncing the pointer between them forever.
  for (int slide = 0; slide < kMaxSlides; ++slide) {
    const Rect mine = Footprint(at);
    const RectTransform* hit = nullptr;
    for (const RectTransform* r : keepClear)
      if (r && r->gameObject()->activeInHierarchy() && r->ScreenRect().Overlaps(mine)) {
        hit = r;
        break;
      }
    if (!hit) return true;
    const Rect other = hit->ScreenRect();
    // Offsets of the footprint's sides from the arrow's centre, along the edge.
    const int axis = sideEdge ? 1 : 0;
    const float low = mine.min()[axis] - at[axis], high = mine.max()[axis] - at[axis];
    // For an item spanning 100 to 160 and a footprint reaching 20 each way, before is 78 and after
    // is 182. From 120 the nearer one, 78, wins if it keeps the margin.
    const float before = other.min()[axis] - high - kGap, after = other.max()[axis] - low + kGap;
    const bool beforeFits = before >= margin[axis], afterFits = after <= screen[axis] - margin[axis];
    if (!beforeFits && !afterFits) return false;
    const bool goBefore = beforeFits && (!afterFits || at[axis] - before <= after - at[axis]);
    at[axis] = goBefore ? before : after;
  }
  return false;
}

void ArrowPoint::Update() {
  if (!ChaseCam || !arrowPointerUI) return;
  if (!Alive(player, seenPlayer, playerRef) || !Alive(target, seenTarget, targetRef)) return;
  if (Distext) {
    char text[24];
    std::snprintf(text, sizeof text, "%.0f",
                  static_cast<double>(glm::length(target->position() - player->position())));
    Distext->text = text;
  }
  const Vector3 p = ChaseCam->WorldToScreenPoint(player->position());
  const Vector3 t = ChaseCam->WorldToScreenPoint(target->position());
  const Vector2 size = arrowPointerUI->rect().size() * arrowPointerUI->scaleFactor();
  // A 60 pixel pointer with val 2 keeps 30 pixels from the edge; val must not be zero.
  const float mx = size.x / val, my = size.y / val;
  const float width = static_cast<float>(ChaseCam->targetWidth());
  const float height = static_cast<float>(ChaseCam->targetHeight());
  // Where the line from the player to the target leaves the rectangle inside the margins.
  const float dx = t.x - p.x, dy = t.y - p.y;
  // The side edges are tried first, then top and bottom if y falls outside. On a 1000 by 600
  // screen with margins of 30, a player at (500, 200) and a target at (1500, 400) give x 970 and y
  // 294. A target inside the margins comes out unchanged.
  float x = Mathf::Clamp(t.x, mx, width - mx);
  float y = std::fabs(dx) > 1e-4f ? p.y + dy / dx * (x - p.x) : t.y;
  if (y < my || y > height - my) {
    y = Mathf::Clamp(y, my, height - my);
    if (std::fabs(dy) > 1e-4f) x = p.x + dx / dy * (y - p.y);
  }
  if (glm::length(Vector2(x, y) - Vector2(t.x, t.y)) <= mx) return;  // on screen: nothing to point at
  Vector2 at{x, y};
  const bool placed = SlidePastKeepClear(at, {mx, my}, {width, height});
  arrowPointerUI->gameObject()->SetActive(placed);
  if (Distext) Distext->gameObject()->SetActive(placed);
  if (!placed) return;
  if (RectTransform* parent = arrowPointerUI->parentRect())
    arrowPointerUI->anchoredPosition = parent->ScreenToLocal(at);
  // The angle follows the line between the cars, not the slid position; zero points right and 90
  // up.
  const float degrees = glm::degrees(std::atan2(dy, dx));
  arrowPointerUI->transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
  KeepDistanceUpright(degrees);
}

}  // namespace hl
