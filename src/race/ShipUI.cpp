/*
 * Writes the lap and the whole-number speed into their texts, skipping an absent one; the cast
 * drops the fraction, so 87.9 reads "87".
 */
#include "race/ShipUI.h"

#include <string>

#include "platform/ui/Text.h"

namespace hl {

void ShipUI::SetLapDisplay(int currentLap, int numberOfLaps) {
  if (!lapText || currentLap > numberOfLaps) return;
  lapText->text = std::to_string(currentLap) + "/" + std::to_string(numberOfLaps);
}

void ShipUI::SetSpeedDisplay(float currentSpeed) {
  if (speedText) speedText->text = std::to_string(static_cast<int>(currentSpeed));
}

}  // namespace hl
