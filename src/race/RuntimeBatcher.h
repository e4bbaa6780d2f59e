#pragma once
// Once the arcade environment has loaded, gathers its static, readable meshes and combines them into static
// batches, so the big environment draws in few calls.
#include <vector>

#include "platform/core/Component.h"

namespace hl {

class GameObject;

class RuntimeBatcher : public Component {
 public:
  GameObject* currentEnv = nullptr;  // set by GameManager
  std::vector<GameObject*> objectsForStaticBatch;
  GameObject* rootObject = nullptr;

  void GetObjectsForBatching();
};

}  // namespace hl
