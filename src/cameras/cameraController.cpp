#include "cameras/cameraController.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "vehicles/CarController_QV.h"

namespace hl {

namespace {
constexpr float kDriverFov = 80.0f;
constexpr float kBandSpeed = 400.0f;  // above it the forward push stops growing
constexpr float kBandBase = 300.0f;
constexpr float kBandFast = 200.0f;
constexpr KeyCode kCycleKey = KeyCode::Tab;
}  // namespace

void cameraController::Start() {
  if (index < 0 || index >= static_cast<int>(positions.size())) {
    Debug::LogWarning("cameraController: index ", index, " is not one of the ", positions.size(),
                      " positions; starting at 1");
    index = 1;
  }
  cam = GetComponent<Camera>();
  if (cam) cam->fieldOfView = fieldOfView;
  FindFocus();
}

// The car may arrive after the camera, and may be released before it: look again whenever it is gone.
bool cameraController::FindFocus() {
  if (player && focus) return true;
  focus = nullptr;
  GameObject* found = GameObject::FindWithTag("Player");
  player = found;
  if (found) focus = found->transform().Find("focus");
  return focus != nullptr;
}

// The car's own signed speed where it has one; otherwise how fast its body moves.
float cameraController::PlayerSpeed() const {
  GameObject* p = player.Get();
  if (!p) return 0.0f;
  if (const CarController_QV* car = p->GetComponent<CarController_QV>()) return car->speed;
  if (const Rigidbody* body = p->GetComponent<Rigidbody>()) return glm::length(body->velocity());
  return 0.0f;
}

// The key is read once a frame rather than in the physics step, which a frame may run twice or not at
// all: a press then always moves exactly one position on.
void cameraController::Update() {
  if (Input::GetKeyDown(kCycleKey)) index = (index + 1) % static_cast<int>(positions.size());
  if (!cam) return;
  if (index == kDriverView && hasDriver && driverPoint) {
    transform().SetPositionAndRotation(driverPoint->position(), driverPoint->rotation());
    cam->fieldOfView = kDriverFov;
  }
  cam->fieldOfView = Mathf::Lerp(cam->fieldOfView, fieldOfView, temp * Time::deltaTime());
}

void cameraController::FixedUpdate() {
  if (!FindFocus() || index == kDriverView) return;
  const float speed = PlayerSpeed();
  const float bandEffect = speed < kBandSpeed ? kBandBase - speed / kBandSpeed : kBandFast;
  const Vector2 offset = positions[static_cast<std::size_t>(index)];
  const Vector3 desired = focus->position() - focus->forward() * offset.x + focus->up() * offset.y;
  Transform& self = transform();
  self.SetPosition(desired * (1.0f - smoothTime) + self.position() * smoothTime);
  self.LookAt(focus->position());
  self.SetPosition(self.position() + self.forward() * (speed / bandEffect));
  smoothTime = std::max(smoothTimemin, max - speed / kBandSpeed);
}

}  // namespace hl
