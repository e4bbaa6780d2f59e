/*
 * Both swings kill the part's running tween before starting their own, so two never pull at one
 * rotation; `isOpen` flips when a swing starts.
 */
#include "vehicles/CarAnimations.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace hl {

void CarAnimations::OnEnable() { Close(); }

void CarAnimations::Close() {
  isOpen = false;
  Tweens::KillTarget(transform());
  Tweens::LocalRotate(transform(), Vec3::zero, kSwingSeconds);
}

void CarAnimations::Toggle() {
  if (isOpen) {
    Close();
    return;
  }
  isOpen = true;
  Tweens::KillTarget(transform());
  Tweens::LocalRotate(transform(), req_angleAmount, kSwingSeconds);
}

}  // namespace hl
