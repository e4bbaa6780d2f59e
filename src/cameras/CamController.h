#pragma once
// A plain follow camera: keeps a fixed offset from one target and looks at another, stepped with the
// physics.
#include "platform/core/Component.h"

namespace hl {

class Transform;

class CamController : public Component {
 public:
  Transform* FollowTarget = nullptr;
  Transform* LookAtPosition = nullptr;
  float Distance_x = 0.0f;
  float Distance_y = 0.0f;
  float Distance_z = 0.0f;
  float FollowSmoothness = 1.0f;

  void FixedUpdate() override;
};

}  // namespace hl
