#pragma once
// Advances every running Animator once a frame, in the engine's Animate phase.
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace hl {

class Animator;

class AnimatorSystem : public EngineSystem {
 public:
  AnimatorSystem();
  void Animate() override;

 private:
  std::vector<Ref<Animator>> scratch;  // handlers may switch animators on and off during the pass
};

}  // namespace hl
