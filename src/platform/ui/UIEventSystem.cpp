/*
 * Turns the frame's touches into presses, drags, releases and clicks, keeping one Pointer record
 * per finger from landing to lifting. BeginFrame first lets go of widgets that stopped being
 * interactable, then sends each touch to Press, Move or Release, and finally cancels fingers that
 * are no longer reported. Release marks a record with id -1 instead of erasing it, since the list
 * is still being walked; BeginFrame erases the marked ones afterwards. Hits come from RaycastAt,
 * which searches the canvases through Visit, and the widget or scroll view is then looked for
 * upwards from the object hit.
 */
#include "platform/ui/UIEventSystem.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace hl {
namespace {

UIEventSystem* gEvents = nullptr;

// Starts at the object itself and climbs. A disabled component is passed over and the search goes
// on above it; a null object gives nullptr.
template <class T>
T* NearestEnabled(GameObject* go) {
  for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
    if (T* c = t->gameObject()->GetComponent<T>(); c && c->isActiveAndEnabled()) return c;
  return nullptr;
}

// Visit starts at a canvas root and sees no groups above it, so their verdict is fetched here and
// passed in.
bool GroupsBlockAbove(const GameObject& root) {
  const Transform* parent = root.transform().parent();
  return !parent || CanvasGroup::For(*parent->gameObject()).blocksRaycasts;
}

}  // namespace

UIEventSystem::UIEventSystem() {
  gEvents = this;
  pointers.reserve(16);
  roots.reserve(32);
}

UIEventSystem::~UIEventSystem() {
  // A newer system may have taken the place; it must stay current.
  if (gEvents == this) gEvents = nullptr;
}

UIEventSystem* UIEventSystem::Current() { return gEvents; }

Vector2 UIEventSystem::ScreenToCanvas(const Canvas& canvas, Vector2 screenPoint) {
  return screenPoint / canvas.scaleFactor();
}

GameObject* UIEventSystem::RaycastAt(Vector2 screen) {
  Canvas::GetSortedRoots(roots);
  // Walked from the back because the topmost canvas comes last in the list.
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
    GameObject& root = *(*it)->gameObject();
    if (GameObject* hit = Visit(root, true, GroupsBlockAbove(root), screen)) return hit;
  }
  return nullptr;
}

GameObject* UIEventSystem::Visit(GameObject& go, bool isRoot, bool blocksAbove, Vector2 screen) {
  if (!go.activeInHierarchy()) return nullptr;
  if (!isRoot) {
    if (const Canvas* nested = go.GetComponent<Canvas>()) {
      // A disabled canvas hides its subtree; one with its own sort order is tested as a root of its own.
      if (!nested->enabled() || nested->overrideSorting) return nullptr;
    }
  }
  bool blocks = blocksAbove;
  if (const CanvasGroup* g = go.GetComponent<CanvasGroup>(); g && g->enabled())
    blocks = (g->ignoreParentGroups || blocks) && g->blocksRaycasts;
  if (!blocks) return nullptr;
  const RectTransform* rt = go.GetComponent<RectTransform>();
  if (const RectMask2D* mask = go.GetComponent<RectMask2D>(); mask && mask->enabled() && rt)
    if (!rt->ContainsScreenPoint(screen)) return nullptr;
  const Transform& xf = go.transform();
  // Children lie above their parent, so they are tried before its own graphic, the last one first.
  // Their rectangles may reach outside the parent's; only a mask cuts them off.
  for (int i = xf.childCount() - 1; i >= 0; --i)
    if (GameObject* hit = Visit(*xf.GetChild(i)->gameObject(), false, blocks, screen)) return hit;
  const Graphic* graphic = go.GetComponent<Graphic>();
  if (graphic && graphic->raycastTarget && graphic->enabled() && rt && rt->ContainsScreenPoint(screen))
    return &go;
  return nullptr;
}

Selectable* UIEventSystem::SelectableAt(Vector2 screen) {
  return NearestEnabled<Selectable>(RaycastAt(screen));
}

// The result points into the vector and is good only until a record is added or erased.
UIEventSystem::Pointer* UIEventSystem::Find(int id) {
  for (Pointer& p : pointers)
    if (p.id == id) return &p;
  return nullptr;
}

bool UIEventSystem::IsPointerOverUI(int fingerId) const {
  for (const Pointer& p : pointers)
    if (p.id == fingerId) return p.overUI;
  return false;
}

void UIEventSystem::BeginFrame() {
  if (InputState::lastTransitionFrame() != Time::frameCount() && !warnedOrder) {
    warnedOrder = true;
    Debug::LogWarning("UIEventSystem runs before this frame's input; add InputSystem to the engine first");
  }
  // Comes before the touches, so a widget locked since the last frame gets its release without a
  // click even if its finger lifts now.
  ReleaseStale();
  for (Pointer& p : pointers) p.seen = false;
  const int count = Input::touchCount();
  for (int i = 0; i < count; ++i) {
    const Touch t = Input::GetTouch(i);
    Pointer* p = Find(t.fingerId);
    if (t.phase == TouchPhase::Began) {
      // A finger that lands while still on record has lost its ending. The old press is cancelled
      // first, which also frees the id so that Find reaches the new record.
      if (p) Release(*p, Touch{t.fingerId, p->data.position, Vector2(0.0f), TouchPhase::Canceled});
      Press(t);
      continue;
    }
    // A finger whose landing was not recorded is ignored until it lands again.
    if (!p) continue;
    p->seen = true;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
      Release(*p, t);
    else
      Move(*p, t);
  }
  // A finger that vanished without lifting (input reset) is released without a click.
  for (Pointer& p : pointers)
    if (!p.seen) Release(p, Touch{p.id, p.data.position, Vector2(0.0f), TouchPhase::Canceled});
  std::erase_if(pointers, [](const Pointer& p) { return p.id == -1; });
  if (const Vector2 wheel = Input::mouseScrollDelta(); wheel != Vector2(0.0f))
    if (ScrollRect* scroll = NearestEnabled<ScrollRect>(RaycastAt(Input::mousePosition())))
      scroll->OnScroll(wheel);
}

void UIEventSystem::Press(const Touch& t) {
  Pointer p;
  p.id = t.fingerId;
  p.seen = true;
  p.data = {t.fingerId, t.position, t.position, Vector2(0.0f)};
  GameObject* hit = RaycastAt(t.position);
  p.overUI = hit != nullptr;
  p.drag = NearestEnabled<ScrollRect>(hit);
  Selectable* target = NearestEnabled<Selectable>(hit);
  pointers.push_back(p);
  if (target && target->IsInteractable()) {
    // Set only for an interactable widget, so one that got no OnPointerDown gets no OnPointerUp
    // either.
    pointers.back().press = target;
    // The handler gets a copy, not a reference into the list.
    PointerEventData data = p.data;
    target->OnPointerDown(data);
  }
}

void UIEventSystem::Move(Pointer& p, const Touch& t) {
  p.data.position = t.position;
  p.data.delta = t.deltaPosition;
  ScrollRect* scroll = p.drag.Get();
  if (!scroll) return;
  if (!p.dragging) {
    // Straight distance from the landing point: from (100, 100) to (106, 108) is exactly 10 and
    // starts the drag.
    if (glm::length(t.position - p.data.pressPosition) < kDragThreshold || !scroll->isActiveAndEnabled())
      return;
    p.dragging = true;
    // Stays off for this touch, even if the finger returns to where it landed.
    p.eligibleForClick = false;
    PointerEventData start = p.data;
    start.position = p.data.pressPosition;  // the drag is measured from where the finger came down
    scroll->OnBeginDrag(start);
  }
  PointerEventData data = p.data;
  scroll->OnDrag(data);
}

void UIEventSystem::Release(Pointer& p, const Touch& t) {
  // The pass over vanished fingers can meet a record already released in this frame; it must not
  // be released twice.
  if (p.id == -1) return;
  p.data.position = t.position;
  p.data.delta = t.deltaPosition;
  PointerEventData data = p.data;
  const bool clickable = t.phase == TouchPhase::Ended && p.eligibleForClick;
  // What is needed is copied out before handlers run, so the rest does not depend on the record.
  Ref<ScrollRect> drag = p.drag;
  Ref<Selectable> press = p.press;
  const bool dragging = p.dragging;
  p.id = -1;  // removed after this frame's pass; handlers below may not see it again
  if (ScrollRect* scroll = drag.Get(); scroll && dragging) scroll->OnEndDrag(data);
  Selectable* target = press.Get();
  if (!target) return;
  target->OnPointerUp(data);
  // Looks again at what lies under the finger after OnPointerUp has run. Sliding off and back
  // still clicks if no drag began; lifting elsewhere, or over something that now covers the
  // widget, does not. A cancelled touch gives no click.
  if (clickable && SelectableAt(t.position) == target && target->IsInteractable())
    target->OnPointerClick(data);
}

// Takes away the press but keeps the record, so a drag goes on and IsPointerOverUI still answers.
// With press cleared before the callback, the later Release sends no second OnPointerUp and no
// click.
void UIEventSystem::ReleaseStale() {
  for (Pointer& p : pointers) {
    Selectable* target = p.press.Get();
    if (!target) continue;
    if (target->IsInteractable()) continue;
    // Hidden, disabled or locked while held: let go so that a held control cannot stay down.
    p.press.Reset();
    target->OnPointerUp(p.data);
  }
}

}  // namespace hl
