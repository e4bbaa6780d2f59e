#pragma once
// A display turntable: turns its object slowly about its own up axis.
#include "platform/core/Component.h"

namespace hl {

class rotate : public Component {
 public:
  static constexpr float kDegreesPerFrame = 0.3f;

  void Update() override;
};

}  // namespace hl
