/*
 * Update does nothing until CameraToNormalPosition sets the flag, which is never cleared; after
 * that each frame removes a share of the remaining offset and turn, about 3% at 60 frames per
 * second.
 */
#include "cameras/QV_Camera.h"

#include "platform/core/MathUtil.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace hl {

namespace {
constexpr float kReturnRate = 2.0f;
}  // namespace

void QV_Camera::Update() {
  if (!returning || !pivot) return;
  const float dt = Time::deltaTime();
  pivot->SetLocalPosition(Vec3::Lerp(pivot->localPosition(), Vec3::zero, Mathf::Clamp01(kReturnRate * dt)));
  pivot->SetLocalRotation(Quat::Slerp(pivot->localRotation(), Quat::identity, kReturnRate * dt));
}

}  // namespace hl
