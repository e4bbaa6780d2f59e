#pragma once
// A pair of track doors that swing open and shut on animation or interface events.
#include "platform/core/Component.h"

namespace hl {

class Transform;

class TrackAnimationController : public Component {
 public:
  Transform* LeftDoor = nullptr;
  Transform* RightDoor = nullptr;

  void OpenDoors();   // (0, 90, 0) and (0, -90, 0) in 2 s
  void CloseDoors();  // back to (0, 0, 0) in 1 s
};

}  // namespace hl
