/*
 * Enabling starts a coroutine that launches overlapping move and turn tweens; disabling ends both
 * the coroutine and the tweens.
 */
#include "cameras/Camera_Animation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace hl {

namespace {
constexpr float kGlideSeconds = 10.0f;
constexpr float kStepSeconds = 1.0f;
}  // namespace

void Camera_Animation::OnEnable() {
  if (!gameObject()->activeInHierarchy()) return;
  cycle = StartCoroutine(Cycle());
}

void Camera_Animation::OnDisable() {
  StopCoroutine(cycle);
  Tweens::KillTarget(transform());
}

Routine Camera_Animation::Cycle() {
  // The very first enable waits one frame; later ones wait a full step.
  if (firstEnable) {
    firstEnable = false;
    co_await NextFrame();
  } else {
    co_await Wait(kStepSeconds);
  }
  while (!cinematicPos.empty()) {
    // The index is public and the list can shrink during a wait, so it is checked again before
    // each use.
    if (i < 0 || i >= static_cast<int>(cinematicPos.size())) i = 0;
    if (Transform* point = cinematicPos[static_cast<std::size_t>(i)]) {
      Tweens::Move(transform(), point->position(), kGlideSeconds).SetEase(Ease::Linear);
      Tweens::RotateQuaternion(transform(), point->rotation(), kGlideSeconds).SetEase(Ease::Linear);
    }
    // Runs for a null point too, so the loop always yields. The index advances only afterwards:
    // disabling mid-wait repeats the same point.
    co_await Wait(kStepSeconds);
    i = i + 1 < static_cast<int>(cinematicPos.size()) ? i + 1 : 0;
  }
}

}  // namespace hl
