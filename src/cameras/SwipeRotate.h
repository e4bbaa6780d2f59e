#pragma once
// Turns its object about the world x axis as a finger swipes sideways: a display spun by touch.
#include "platform/core/Component.h"

namespace hl {

class SwipeRotate : public Component {
 public:
  float rotateSpeedModifier = 0.1f;  // degrees per pixel of swipe

  void Update() override;
};

}  // namespace hl
