#pragma once
// One cut scene's rig: its cameras take the poses the path positions recorded, and the lent car body and
// wheels ride in its car mount.
#include <vector>

#include "platform/core/Component.h"

namespace hl {

class Transform;

class CutScene : public Component {
 public:
  Transform* CarParent = nullptr;
  Transform* carBodyParent = nullptr;
  Transform* carWheelParent = nullptr;
  std::vector<Transform*> v_camera;

  void OnEnable() override;
};

}  // namespace hl
