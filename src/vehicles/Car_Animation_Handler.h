#pragma once
// Lets the player open and shut the hinged parts of the car shown in the menu: a press of the primary
// pointer on a part of the player's car toggles that part. Every part closes when the handler goes.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace hl {

class CarAnimations;

class Car_Animation_Handler : public Component {
 public:
  std::vector<Ref<CarAnimations>> carObj;  // every part in the scene, collected when enabled

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
};

}  // namespace hl
