#pragma once
// An on/off switch: a click flips it. Its graphic (the check mark) is enabled exactly while it is on.
#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace hl {

class Toggle : public Selectable {
 public:
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

  bool isOn() const { return on; }
  // Raises onValueChanged when the value changes and `notify` is set.
  void SetIsOn(bool value, bool notify = true);

  void Awake() override;
  void OnPointerClick(const PointerEventData& data) override;

 private:
  void ShowGraphic();
  bool on = true;
};

}  // namespace hl
