#include "vehicles/CarShadow.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"

namespace hl {
namespace {

constexpr float kLift = 0.04f;         // over the road, so the spot never fights it for depth
constexpr float kRayStart = 1.0f;      // above the car's origin: a car sunk into a ramp still finds it
constexpr float kWidestSpread = 1.8f;  // the spot's size at maxHeight, against its size at rest

float Above(float height, float rest, float maxHeight) {
  return std::clamp((height - rest) / std::max(maxHeight - rest, 1e-3f), 0.0f, 1.0f);
}

}  // namespace

float CarShadow::Opacity(float height, float rest, float maxHeight, float darkness) {
  const float fade = 1.0f - Above(height, rest, maxHeight);
  return darkness * fade * fade;
}

float CarShadow::Spread(float height, float rest, float maxHeight) {
  return 1.0f + (kWidestSpread - 1.0f) * Above(height, rest, maxHeight);
}

void CarShadow::Hide() {
  if (spot && spot->enabled()) spot->SetEnabled(false);
}

void CarShadow::LateUpdate() {
  if (!spot || !RenderSystem::ViewsWatched()) return Hide();
  const Transform& car = transform();
  const Vector3 from = car.position() + Vec3::up * kRayStart;
  RaycastHit hit;
  if (!Physics::Raycast(from, Vec3::down, hit, maxHeight + kRayStart, groundMask,
                        QueryTriggerInteraction::Ignore))
    return Hide();
  const float height = hit.distance - kRayStart;
  const float alpha = Opacity(height, restHeight, maxHeight, darkness);
  if (alpha <= 0.01f) return Hide();
  if (!spot->enabled()) spot->SetEnabled(true);
  // Flat on the ground, its long side along the car's heading.
  Vector3 ahead = car.forward() - hit.normal * glm::dot(car.forward(), hit.normal);
  if (glm::dot(ahead, ahead) < 1e-6f) ahead = Vec3::forward;
  Transform& t = spot->transform();
  t.SetPositionAndRotation(hit.point + hit.normal * kLift, Quat::LookRotation(ahead, hit.normal));
  const float grow = Spread(height, restHeight, maxHeight);
  t.SetLocalScale({footprint.x * grow, 1.0f, footprint.y * grow});
  if (Material* m = spot->material()) m->color.a = alpha;
}

}  // namespace hl
