/*
 * Enabling the rig pulls everything it needs from the manager, so the camera poses must be
 * recorded before then. With no manager the rig stays as it is.
 */
#include "cameras/CutScene.h"

#include "cameras/Cinematics_Manager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace hl {

void CutScene::OnEnable() {
  Cinematics_Manager* manager = Cinematics_Manager::Instance;
  if (!manager) return;
  for (std::size_t k = 0; k < v_camera.size(); ++k) {
    // Cameras and poses pair up by index, and a camera without a pose keeps its own: with three
    // cameras and two poses, camera 2 is skipped.
    if (!v_camera[k] || k >= manager->v_cam_pos.size() || k >= manager->v_cam_rot.size()) continue;
    v_camera[k]->SetLocalPosition(manager->v_cam_pos[k]);
    v_camera[k]->SetLocalRotation(manager->v_cam_rot[k]);
  }
  if (manager->carBody && carBodyParent) {
    manager->carBody->SetParent(carBodyParent, false);
    manager->carBody->SetLocalPosition({0.0f, 0.3f, 0.0f});
    manager->carBody->SetLocalRotation(Quat::identity);
  }
  if (manager->carWheelParent && carWheelParent) {
    manager->carWheelParent->SetParent(carWheelParent, false);
    manager->carWheelParent->SetLocalPosition(Vec3::zero);
    manager->carWheelParent->SetLocalRotation(Quat::identity);
  }
  // SetDolyCartChild reads the manager's CarParent, so this assignment has to come first.
  manager->CarParent = CarParent;
  manager->SetDolyCartChild();
}

}  // namespace hl
