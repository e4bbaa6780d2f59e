#pragma once
// The root of a wheel-set model: its four wheels, which a car borrows onto its wheel anchors. Before the
// set is released its wheels are called back, so that they go with it instead of staying on the car.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace hl {

class Wheels_manager : public Component {
 public:
  Transform* FL = nullptr;
  Transform* FR = nullptr;
  Transform* BL = nullptr;
  Transform* BR = nullptr;

  void Awake() override;
  // Makes the four wheels children of this set's root again, keeping their local pose. A wheel destroyed
  // meanwhile (its car was released first) is skipped.
  void GetWheelsBack();

 private:
  // Watches the wheels: while lent out they live under another object and can die with it.
  std::array<Ref<GameObject>, 4> watched;
  std::array<Transform*, 4> watchedFor{};
};

}  // namespace hl
