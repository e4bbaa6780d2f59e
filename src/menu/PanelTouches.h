#pragma once
// A menu panel that has started leaving (its out-clip is playing) takes no more presses: a second tap on
// another of its buttons in that moment would open a second panel on top of the first. The panel's
// canvas group, when it has one, carries the switch; showing the panel again turns it back on.
#include "menu/Menu.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace hl {

inline void SetPanelTouchable(const Menu& panel, bool touchable) {
  if (!panel.canvas) return;
  if (CanvasGroup* group = panel.canvas->gameObject()->GetComponent<CanvasGroup>())
    group->interactable = touchable;
}

}  // namespace hl
