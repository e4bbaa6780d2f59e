#pragma once
// Spawns one object from a template when the scene starts. Objects are built in code, not copied, so the
// template is the function that builds it; the object stands where the template puts it, at the root of
// the scene.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace hl {

class Temp : public Component {
 public:
  std::function<GameObject*()> Pregav;
  Ref<GameObject> Parent;  // kept with the authored data; the spawned object never goes under it

  // The object made at start, while it lives.
  GameObject* spawned() const { return made.Get(); }

  void Start() override;

 private:
  Ref<GameObject> made;
};

}  // namespace hl
