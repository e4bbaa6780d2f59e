/*
 * Lists a scene's roots by filtering the engine's objects, skipping those being destroyed; appends
 * to out without clearing it, adding nothing when no engine exists.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace hl {

std::uint64_t Scene::NextId() {
  static std::uint64_t next = 0;
  return ++next;
}

void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
  Engine* engine = Engine::Current();
  if (!engine) return;
  for (const auto& o : engine->Objects())
    if (o->scene() == this && !o->transform().parent() && !o->IsDestroying()) out.push_back(o.get());
}

}  // namespace hl
