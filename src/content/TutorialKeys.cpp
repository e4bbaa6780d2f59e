#include "content/TutorialKeys.h"

#include "menu/TutorialScript.h"
#include "platform/input/Input.h"

namespace hl {

// Update runs while the race is frozen under a hint (the time scale stops only the scaled clocks).
void TutorialKeys::Update() {
  if (!tutorial || !tutorial->isActiveAndEnabled()) return;
  const int step = tutorial->Index;
  if (step < 0 || step >= static_cast<int>(keys.size())) return;
  const KeyCode key = keys[static_cast<std::size_t>(step)];
  if (key != KeyCode::None && Input::GetKeyDown(key)) tutorial->PerfromAction();
}

}  // namespace hl
