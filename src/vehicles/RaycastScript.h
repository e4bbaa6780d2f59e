#pragma once
// A track-building aid: drops an object onto the ground below it, aligned with the ground and a set height
// above it. Nothing happens at run time.
#include "platform/core/Component.h"

namespace hl {

class RaycastScript : public Component {
 public:
  float maxGroundDist = 5.0f;
  int whatIsGround = 0;  // layer mask bits
  float ExpectedHeight = 1.225f;

  void PlaceOnGround();
};

}  // namespace hl
