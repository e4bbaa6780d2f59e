#pragma once
// An opponent's pilot: full throttle always, and a steering value that points the car at its next node (left
// turns sharper than right ones). No look-ahead and no avoidance.
#include "platform/core/Component.h"

namespace hl {

class PathController;

class EnemyInput : public Component {
 public:
  float Acceleration = 1.0f;
  float Turn = 0.0f;
  float _accelerationMultiplier = 1.0f;
  PathController* path = nullptr;

  void StartAccelration();

  void OnEnable() override;
  void Update() override;
};

}  // namespace hl
