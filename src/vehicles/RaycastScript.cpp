/*
 * Casts a ray straight down in the world and, on a hit, sets the object's rotation and then its
 * position from the surface normal; a miss leaves it untouched.
 */
#include "vehicles/RaycastScript.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace hl {

void RaycastScript::PlaceOnGround() {
  Transform& t = transform();
  RaycastHit hit;
  if (!Physics::Raycast(t.position(), Vec3::down, hit, maxGroundDist, whatIsGround,
                        QueryTriggerInteraction::Ignore))
    return;
  const Vector3 normal = Vec3::Normalized(hit.normal);
  Vector3 ahead = Vec3::ProjectOnPlane(t.forward(), normal);
  // An object facing straight along the normal has no forward direction left on the surface, so
  // its up axis supplies the heading.
  if (glm::dot(ahead, ahead) < 1e-8f) ahead = Vec3::ProjectOnPlane(t.up(), normal);
  t.SetRotation(Quat::LookRotation(ahead, normal));
  t.SetPosition(hit.point + normal * ExpectedHeight);
}

}  // namespace hl
