#pragma once
// Makes one copy of its template a second after it is created (track dressing that appears late).
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace hl {

class GameObject;
class Transform;

class SpawnerObj : public Component {
 public:
  // The template: a builder that makes a fresh copy under `parent`.
  std::function<GameObject*(Transform* parent)> spawnObject;
  float Time = 0.0f;  // not used: the delay is one second

  Routine Spawn();

  void Start() override;
};

}  // namespace hl
