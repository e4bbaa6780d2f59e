#pragma once
// Starts a track animation when the player's car drives in.
#include "platform/core/Component.h"

namespace hl {

class Animator;

class AnimationStart : public Component {
 public:
  Animator* animator = nullptr;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace hl
