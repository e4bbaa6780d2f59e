/*
 * Eases its own transform toward an offset from one target, then turns to another; either target
 * may be null.
 */
#include "cameras/CamController.h"

#include "platform/core/MathUtil.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace hl {

void CamController::FixedUpdate() {
  Transform& self = transform();
  if (FollowTarget) {
    const Vector3 wanted = FollowTarget->position() + Vector3{Distance_x, Distance_y, Distance_z};
    // With smoothness 5 and a 0.02 s delta, a tenth of the gap closes; the clamp prevents
    // overshoot.
    self.SetPosition(
        Vec3::Lerp(self.position(), wanted, Mathf::Clamp01(FollowSmoothness * Time::deltaTime())));
  }
  if (LookAtPosition) self.LookAt(LookAtPosition->position());
}

}  // namespace hl
