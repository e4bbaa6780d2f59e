/*
 * Collects the environment's static renderers that have a mesh with vertices, then combines static
 * geometry under a chosen root and logs both counts. currentEnv must be set before the call, or
 * nothing happens.
 */
#include "race/RuntimeBatcher.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/StaticBatching.h"

namespace hl {

void RuntimeBatcher::GetObjectsForBatching() {
  if (!currentEnv) return;
  std::vector<MeshRenderer*> renderers;
  currentEnv->GetComponentsInChildren(renderers, true);
  for (const MeshRenderer* renderer : renderers)
    if (renderer->mesh && renderer->mesh->vertexCount() > 0 && renderer->isStatic)
      objectsForStaticBatch.push_back(renderer->gameObject());
  // The batches go under rootObject when it holds the environment, else under the environment itself.
  GameObject* root =
      rootObject && currentEnv->transform().IsChildOf(rootObject->transform()) ? rootObject : currentEnv;
  // Combine receives only the root, not the gathered list, which here supplies just the object
  // count in the log.
  const int batches = StaticBatching::Combine(root);
  Debug::Log("RuntimeBatcher: ", objectsForStaticBatch.size(), " static objects in ", batches, " batches");
}

}  // namespace hl
