#pragma once
// A hinged part of a car in the menu (a door, the canopy, the hood) that swings open and shut when the
// player taps the car. Closed is the part's zero local rotation; open is `req_angleAmount`.
#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"

namespace hl {

class CarAnimations : public Component {
 public:
  static constexpr float kSwingSeconds = 1.0f;

  Vector3 req_angleAmount{0.0f};  // the open pose, local Euler angles in degrees
  bool isOpen = false;

  void Toggle();
  void Close();

  void OnEnable() override;  // a part shown again starts closed
};

}  // namespace hl
