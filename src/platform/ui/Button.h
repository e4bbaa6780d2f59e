#pragma once
// A push button. onClick fires when a finger lifts over the button it pressed (not after a drag started).
// onPointerDown / onPointerUp fire on every press and release, for held controls such as the steering and
// accelerator buttons; several fingers may hold one button, and it counts as held until the last lifts.
// A held button that is hidden, disabled or made non-interactable is released (onPointerUp, no click), so
// a control can never stay stuck down.
#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace hl {

class Button : public Selectable {
 public:
  Event<> onClick;
  Event<> onPointerDown;
  Event<> onPointerUp;

  bool IsHeld() const { return IsPressed(); }
  // Fires onClick as a tap would, if interactable; for keyboard shortcuts, not a stand-in for touches.
  void SimulateClick();

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace hl
