/*
 * Forwards pointer calls to three events: presses and releases run the Selectable handler first,
 * while a click fires only if the button is interactable at that moment.
 */
#include "platform/ui/Button.h"

namespace hl {

void Button::SimulateClick() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  onPointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEventData& data) {
  Selectable::OnPointerUp(data);
  onPointerUp.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace hl
