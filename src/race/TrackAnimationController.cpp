/*
 * Swings two doors in mirrored directions with tweens, skipping an absent one. Closing turns them
 * to zero angles rather than to a remembered pose, so zero has to be their shut position.
 */
#include "race/TrackAnimationController.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace hl {

namespace {
constexpr float kOpenSeconds = 2.0f;
constexpr float kCloseSeconds = 1.0f;
}  // namespace

void TrackAnimationController::OpenDoors() {
  if (LeftDoor) Tweens::Rotate(*LeftDoor, {0.0f, 90.0f, 0.0f}, kOpenSeconds);
  if (RightDoor) Tweens::Rotate(*RightDoor, {0.0f, -90.0f, 0.0f}, kOpenSeconds);
}

void TrackAnimationController::CloseDoors() {
  if (LeftDoor) Tweens::Rotate(*LeftDoor, Vec3::zero, kCloseSeconds);
  if (RightDoor) Tweens::Rotate(*RightDoor, Vec3::zero, kCloseSeconds);
}

}  // namespace hl
