#pragma once
// Sends the helicopter on its fly-by when the player's car drives in, and takes it away five seconds later.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace hl {

class GameObject;

class HeliAnimationPlay : public Component {
 public:
  GameObject* Heli = nullptr;

  Routine HideHeli();

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace hl
