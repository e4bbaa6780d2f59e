/*
 * The sun is looked up afresh on each call, among the lights that put themselves in the shared
 * registry when enabled.
 */
#include "platform/render/Light.h"

#include "platform/core/Transform.h"
#include "platform/render/RenderRegistry.h"

namespace hl {

Vector3 Light::direction() const { return transform().forward(); }

Light* Light::Sun() {
  Light* best = nullptr;
  for (Light* l : RenderRegistry::Get().lights.all()) {
    if (l->type != LightType::Directional) continue;
    // Strictly brighter, so on a tie the light listed earlier stays.
    if (!best || l->intensity > best->intensity) best = l;
  }
  return best;
}

void Light::OnEnable() { RenderRegistry::Get().lights.Add(this); }
void Light::OnDisable() { RenderRegistry::Get().lights.Remove(this); }

}  // namespace hl
