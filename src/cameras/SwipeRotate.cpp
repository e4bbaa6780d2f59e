/*
 * Applies the first finger's sideways movement straight to the rotation, with no momentum: 50
 * pixels at the default rate turn the object by 5 degrees.
 */
#include "cameras/SwipeRotate.h"

#include "platform/core/MathUtil.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

namespace hl {

void SwipeRotate::Update() {
  if (Input::touchCount() == 0) return;
  const Touch touch = Input::GetTouch(0);
  if (touch.phase != TouchPhase::Moved) return;
  const float degrees = rotateSpeedModifier * touch.deltaPosition.x;
  // Multiplying on the left turns about the world axis, not the object's own.
  transform().SetRotation(Quat::AngleAxis(degrees, Vec3::right) * transform().rotation());
}

}  // namespace hl
