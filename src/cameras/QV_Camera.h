#pragma once
// Eases a camera's start-position pivot back to rest once the opening shot is over.
#include "platform/core/Component.h"

namespace hl {

class Transform;

class QV_Camera : public Component {
 public:
  Transform* pivot = nullptr;

  // From now on, every frame, the pivot glides back to zero offset and no turn.
  void CameraToNormalPosition() { returning = true; }
  bool IsReturning() const { return returning; }

  void Update() override;

 private:
  bool returning = false;
};

}  // namespace hl
