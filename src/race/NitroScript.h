#pragma once
// A nitro zone: it hisses when the player drives in and tops the nitro gauge up every physics step the car
// stays inside. Each zone counts once towards the nitro zones collected.
#include "platform/core/Component.h"

namespace hl {

class NitroScript : public Component {
 public:
  bool entered = false;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
};

}  // namespace hl
