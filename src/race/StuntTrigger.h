#pragma once
// A stunt ramp's lip (trigger tag "JumpStunt"). When the player's car leaves it fast enough, the car spins a
// stunt whose size and length this ramp sets, and tells the ramp, which may add a show of its own.
#include "platform/core/Component.h"

namespace hl {

class StuntTrigger : public Component {
 public:
  int SpeedThreshold = 0;      // minimum car speed for a stunt
  float Max_StuntTime = 0.0f;  // seconds
  float Min_StuntTime = 0.0f;
  int StuntSpeed = 0;  // whole turns of the spin

  virtual void OnStuntTrigger() {}
};

}  // namespace hl
