#pragma once
// The keyboard side of the controls tutorial: the key that does what a step's button does performs the
// step, so a player at a desktop keyboard goes through the hints without reaching for the mouse.
#include <vector>

#include "platform/core/Component.h"
#include "platform/input/KeyCode.h"

namespace hl {

class TutorialScript;

class TutorialKeys : public Component {
 public:
  TutorialScript* tutorial = nullptr;
  std::vector<KeyCode> keys;  // one per step, KeyCode::None for a step with no key

  void Update() override;
};

}  // namespace hl
