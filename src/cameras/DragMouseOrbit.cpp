/*
 * Each late frame turns finger movement into angular velocity, adds that to the stored angles,
 * writes the rotation and then lets the velocity decay. The angles live in fields that Start fills
 * from the transform, so while a target is set, a rotation written from elsewhere is replaced at
 * the next LateUpdate.
 */
#include "cameras/DragMouseOrbit.h"

#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UIEventSystem.h"

namespace hl {

void DragMouseOrbit::Start() {
  const Vector3 angles = transform().eulerAngles();
  rotationXAxis = angles.x;
  rotationYAxis = angles.y;
  if (Rigidbody* body = GetComponent<Rigidbody>())
    body->SetConstraints(body->constraints() | RigidbodyConstraints::FreezeRotation);
}

void DragMouseOrbit::LateUpdate() {
  if (!target) return;
  if (Input::touchCount() > 0) {
    const Touch touch = Input::GetTouch(0);
    // A finger that came down on a button or on a scrolling row is working that control, not the view.
    const UIEventSystem* ui = UIEventSystem::Current();
    const bool onInterface = ui && ui->IsPointerOverUI(touch.fingerId);
    if (touch.phase == TouchPhase::Moved && !onInterface) {
      // With the default speed and distance, a 10-pixel move adds 10 * 20 * 2 * 0.002 = 0.8
      // degrees per frame.
      velocityX += touch.deltaPosition.x * xSpeed * distance * 0.002f;
      velocityY += touch.deltaPosition.y * ySpeed * 0.002f;
    }
  }
  rotationYAxis += velocityX;
  rotationXAxis -= velocityY;
  // Folding comes before the clamp: a pitch of 370 becomes 10 and stays within the default limits,
  // where clamping first would give 90.
  if (rotationXAxis < -360.0f) rotationXAxis += 360.0f;
  if (rotationXAxis > 360.0f) rotationXAxis -= 360.0f;
  rotationXAxis = Mathf::Clamp(rotationXAxis, yMinLimit, yMaxLimit);
  transform().SetRotation(Quat::Euler({rotationXAxis, rotationYAxis, 0.0f}));
  const float t = Time::deltaTime() * smoothTime;
  // At 60 frames per second and a smoothTime of 2, t is about 0.033, so each frame keeps about 97%
  // of the velocity.
  velocityX = Mathf::Lerp(velocityX, 0.0f, t);
  velocityY = Mathf::Lerp(velocityY, 0.0f, t);
}

}  // namespace hl
