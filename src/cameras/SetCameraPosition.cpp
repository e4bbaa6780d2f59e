#include "cameras/SetCameraPosition.h"

#include "cameras/DragMouseOrbit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace hl {

// Station 0 is the car view: the camera joins it at once, so the orbit carries it. Stations 6 and 7 are
// close-ups reached quickly; the rest are passing views.
void SetCameraPosition::ChangePos(int i) {
  if (i < 0 || i > 7 || !cameraObj) return;
  Transform* station = camPos[static_cast<std::size_t>(i)];
  if (!station) return;
  const bool quick = i >= 6;
  const float move = quick ? 0.5f : 1.0f;
  const float turn = quick ? 0.5f : 0.7f;
  Tweens::Move(*cameraObj, station->position(), move);
  if (i == 0) cameraObj->SetParent(station, true);
  Tweens::RotateQuaternion(*cameraObj, station->rotation(), turn);
  if (quick) cameraObj->SetParent(station, true);
}

void SetCameraPosition::SetCameraParentStatic() {
  if (animationPos) animationPos->SetActive(false);
  ChangePos(6);
}

void SetCameraPosition::SetCameraParentAnim() {
  if (animationPos) animationPos->SetActive(true);
  if (!cameraObj || !animationPos) return;
  cameraObj->SetParent(&animationPos->transform(), false);
  cameraObj->SetLocalPosition(Vec3::zero);
  cameraObj->SetLocalRotation(Quat::identity);
}

void SetCameraPosition::CarViewState(bool enabled) {
  if (carViewObj) carViewObj->SetEnabled(enabled);
}

}  // namespace hl
