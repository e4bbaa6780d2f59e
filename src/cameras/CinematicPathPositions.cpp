/*
 * Each enable rebuilds both lists from the points' current world poses; position and rotation are
 * added in pairs, so one index fits both lists.
 */
#include "cameras/CinematicPathPositions.h"

#include "cameras/Cinematics_Manager.h"
#include "platform/core/Transform.h"

namespace hl {

void CinematicPathPositions::OnEnable() {
  Cinematics_Manager* manager = Cinematics_Manager::Instance;
  if (!manager) return;
  manager->v_cam_pos.clear();
  manager->v_cam_rot.clear();
  for (Transform* point : v_cam_point) {
    if (!point) continue;
    manager->v_cam_pos.push_back(point->position());
    manager->v_cam_rot.push_back(point->rotation());
  }
}

}  // namespace hl
