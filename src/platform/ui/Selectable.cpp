/*
 * Keeps a shared list of enabled widgets and tints each one's graphic from its switch, its
 * surroundings and the number of fingers holding it. Presses and the switch refresh the tint at
 * once; LateUpdate repeats it, because a change in a canvas group or canvas above is not announced
 * here.
 */
#include "platform/ui/Selectable.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace hl {
namespace {
std::vector<Selectable*>& Registry() {
  static std::vector<Selectable*> all;
  return all;
}
}  // namespace

// This is the live list: enabling or disabling a widget while walking it invalidates the
// iterators.
const std::vector<Selectable*>& Selectable::All() { return Registry(); }

void Selectable::OnEnable() { Registry().push_back(this); }

void Selectable::OnDisable() {
  std::erase(Registry(), this);
  RefreshTint();
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  RefreshTint();
}

void Selectable::SetInteractable(bool value) {
  interactableFlag = value;
  RefreshTint();
}

bool Selectable::IsInteractable() const {
  if (!interactableFlag || !isActiveAndEnabled()) return false;
  if (!CanvasGroup::For(*gameObject()).interactable) return false;
  const Canvas* c = gameObject()->GetComponentInParent<Canvas>();
  return !c || c->IsVisible();
}

Color Selectable::StateColor() const {
  // Disabled wins over pressed, even with a finger still counted.
  if (!IsInteractable()) return colors.disabledColor;
  return pressCount > 0 ? colors.pressedColor : colors.normalColor;
}

void Selectable::RefreshTint() {
  if (Graphic* g = targetGraphic.Get()) g->tint = StateColor();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  ++pressCount;
  RefreshTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  // A release without a counted press must not take the count below zero.
  if (pressCount > 0) --pressCount;
  RefreshTint();
}

}  // namespace hl
