#pragma once
// Switches its object off Time seconds (scaled: a pause holds it) after each time it is enabled; every
// enabling starts the countdown afresh.
#include "platform/core/Component.h"

namespace hl {

class DisableAfter : public Component {
 public:
  float Time = 1.0f;  // seconds

  // Scaled clock reading at which the object goes off.
  double dueTime() const { return due; }

  void OnEnable() override;
  void Update() override;

 private:
  double due = 0.0;
};

}  // namespace hl
