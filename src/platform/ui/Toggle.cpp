/*
 * Flips a stored flag on a click and shows it through the graphic before listeners are told, so
 * they find both in agreement.
 */
#include "platform/ui/Toggle.h"

namespace hl {

void Toggle::Awake() {
  Selectable::Awake();
  ShowGraphic();
}

void Toggle::SetIsOn(bool value, bool notify) {
  if (value == on) return;
  on = value;
  ShowGraphic();
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!on);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(on);
}

}  // namespace hl
