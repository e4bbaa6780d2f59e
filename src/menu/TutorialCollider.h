#pragma once
// A trigger zone of a tutorial track: once the player's car is inside, it switches its own box collider
// off, so the zone reports the car only once.
#include "platform/core/Component.h"

namespace hl {

class TutorialScript;

class TutorialCollider : public Component {
 public:
  TutorialScript* Parent = nullptr;  // not used

  void OnTriggerStay(Collider& other) override;
};

}  // namespace hl
