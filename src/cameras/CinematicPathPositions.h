#pragma once
// Records its points' world poses into the cut-scene manager, for the cut scenes' cameras.
#include <vector>

#include "platform/core/Component.h"

namespace hl {

class Transform;

class CinematicPathPositions : public Component {
 public:
  std::vector<Transform*> v_cam_point;

  void OnEnable() override;
};

}  // namespace hl
