/*
 * Enabling gathers every CarAnimations on the engine's objects. Each press casts a ray from the
 * main camera through the pointer and toggles the part on the object it hits, without consulting
 * carObj. That list serves only the closing pass on disable, so a part added after enabling can be
 * toggled but is not closed there.
 */
#include "vehicles/Car_Animation_Handler.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Ray.h"
#include "platform/ui/UIEventSystem.h"
#include "vehicles/CarAnimations.h"

namespace hl {

void Car_Animation_Handler::OnEnable() {
  carObj.clear();
  Engine* engine = Engine::Current();
  if (!engine) return;
  std::vector<CarAnimations*> found;
  for (const auto& object : engine->Objects())
    if (object) object->GetComponents(found);
  carObj.assign(found.begin(), found.end());
}

void Car_Animation_Handler::Update() {
  if (!Input::GetMouseButtonDown(0)) return;
  // A press on a button in front of the car is the button's, not the car's.
  const UIEventSystem* ui = UIEventSystem::Current();
  if (ui && InputState::mouseActsAsTouch() && ui->IsPointerOverUI(InputState::kMouseFinger)) return;
  Camera* camera = Camera::main();
  if (!camera) return;
  const Vector2 pointer = Input::mousePosition();
  const Ray ray = camera->ScreenPointToRay(Vector3(pointer.x, pointer.y, 0.0f));
  RaycastHit hit;
  if (!Physics::Raycast(ray.origin, ray.direction, hit) || !hit.collider) return;
  GameObject* touched = hit.collider->gameObject();
  // Tag and component are both looked up on the hit collider's own object, not on its parents, so
  // a part needs all three together.
  if (!touched || !touched->CompareTag("Player")) return;
  if (auto* part = touched->GetComponent<CarAnimations>()) part->Toggle();
}

void Car_Animation_Handler::OnDisable() {
  for (const Ref<CarAnimations>& part : carObj)
    if (CarAnimations* p = part.Get()) p->Close();
}

}  // namespace hl
