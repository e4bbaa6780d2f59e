#pragma once
// Turns the events queued in InputState into this frame's input at the start of every frame. Add it before
// the interface event system, which reads the touches it produces.
#include "platform/core/Engine.h"

namespace hl {

class InputSystem : public EngineSystem {
 public:
  InputSystem();  // starts from a clean input state and the default screen size
  ~InputSystem() override;
  void BeginFrame() override;
};

}  // namespace hl
