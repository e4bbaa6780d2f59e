#pragma once
// One step of the in-race controls tutorial: a hint that waits for the player, and the control it teaches.
#include <string>

#include "platform/core/Event.h"

namespace hl {

class GameObject;

struct TutorialAction {
  GameObject* Parent = nullptr;  // the hint, shown while the step waits and hidden once it is performed
  GameObject* Button = nullptr;  // the taught control's marker, shown with the step, hidden with the next
  Event<> actionOnDisable;       // raised when this step is shown, for every step after the first
  std::string AnalyticEvent;     // reported when the player performs the step
};

}  // namespace hl
