#pragma once
// Base of the track objects that break when something hits them.
#include "platform/core/Component.h"

namespace hl {

class GameObject;

class BreakableBase : public Component {
 public:
  // `obj` is the scene object that touched it.
  virtual void OnHit(GameObject* obj) = 0;
  virtual void SetUp() {}
};

}  // namespace hl
