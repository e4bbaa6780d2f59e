#pragma once
// A small lap-and-speed readout: "2/3" for the lap and the speed as a whole number.
#include "platform/core/Component.h"

namespace hl {

class Text;

class ShipUI : public Component {
 public:
  Text* lapText = nullptr;
  Text* speedText = nullptr;

  // Leaves the text as it is once currentLap passes numberOfLaps.
  void SetLapDisplay(int currentLap, int numberOfLaps);
  void SetSpeedDisplay(float currentSpeed);
};

}  // namespace hl
