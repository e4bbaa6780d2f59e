/*
 * Keeps a registry of the enabled canvases and answers questions of order, scale and visibility
 * from it and from the transform tree. OnEnable and OnDisable maintain the registry, which
 * GetSortedRoots filters and sorts. The other queries walk up the parents on each call, so a
 * canvas moved in the tree needs no update step.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/ui/CanvasScaler.h"

namespace hl {
namespace {
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> all;
  return all;
}
std::uint64_t gNextSerial = 1;

// Starts at the parent, so a canvas is never its own enclosing canvas.
Canvas* EnclosingCanvas(const Canvas& c) {
  for (Transform* t = c.transform().parent(); t; t = t->parent())
    if (Canvas* p = t->gameObject()->GetComponent<Canvas>()) return p;
  return nullptr;
}
}  // namespace

void Canvas::Awake() { serial = gNextSerial++; }
void Canvas::OnEnable() { Registry().push_back(this); }
void Canvas::OnDisable() { std::erase(Registry(), this); }

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

bool Canvas::isRootCanvas() const { return EnclosingCanvas(*this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (Canvas* p = EnclosingCanvas(*c)) c = p;
  return const_cast<Canvas*>(c);
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  const CanvasScaler* scaler = root->GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1.0f;
  return scaler->ComputeScaleFactor(Vector2(Screen::width(), Screen::height()));
}

// A 1920 x 1080 screen at scale 1.5 gives 1280 x 720 canvas units.
Vector2 Canvas::canvasSize() const { return Vector2(Screen::width(), Screen::height()) / scaleFactor(); }

bool Canvas::IsVisible() const {
  if (!isActiveAndEnabled()) return false;
  for (const Canvas* p = EnclosingCanvas(*this); p; p = EnclosingCanvas(*p))
    if (!p->enabled()) return false;
  return true;
}

// The walk cannot run off the top: a canvas with nothing enclosing it is a root, and so a sorting
// root.
int Canvas::EffectiveSortingOrder() const {
  const Canvas* c = this;
  while (!c->IsSortingRoot()) c = EnclosingCanvas(*c);
  return c->sortingOrder;
}

void Canvas::GetSortedRoots(std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : Registry())
    if (c->IsSortingRoot() && c->IsVisible()) out.push_back(c);
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    // std::sort is not stable and re-enabling a canvas moves it to the registry's end; the serial
    // from Awake keeps ties in a fixed order.
    return a->serial < b->serial;
  });
}

}  // namespace hl
