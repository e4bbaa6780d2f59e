#include "race/SpawnerObj.h"

namespace hl {

namespace {
constexpr float kSpawnDelay = 1.0f;
}  // namespace

void SpawnerObj::Start() { StartCoroutine(Spawn()); }

// The copy goes to the scene root, as an instantiated template would; its builder places it.
Routine SpawnerObj::Spawn() {
  co_await Wait(kSpawnDelay);
  if (spawnObject) spawnObject(nullptr);
}

}  // namespace hl
