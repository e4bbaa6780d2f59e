#pragma once
// A set of objects of which a cut-scene timeline shows one at a time.
#include <vector>

#include "platform/core/Component.h"

namespace hl {

class GameObject;

class CutScene_Objects_Level : public Component {
 public:
  std::vector<GameObject*> cutSceneObj;

  void ActivateCutSceneObjs(int i);
};

}  // namespace hl
