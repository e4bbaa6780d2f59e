#pragma once
// The mega-ramp: when a stunt starts off it, the game drops into slow motion and the race camera jumps to a
// fixed point beside the ramp and watches the car fly. The car gives the normal time back when it lands.
#include "race/StuntTrigger.h"

namespace hl {

class Transform;

class MRStuntTriger : public StuntTrigger {
 public:
  Transform* CameraTransform = nullptr;
  bool anim = false;

  void OnStuntTrigger() override;
  void Update() override;
};

}  // namespace hl
