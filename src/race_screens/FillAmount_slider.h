#pragma once
// A semicircular gauge with a knob riding its end: a value of 100 (after scaling) fills half a circle.
// When shown with a higher target than it last showed, it climbs to the target after a short pause.
#include "platform/core/Component.h"

namespace hl {

class Image;
class Transform;

class FillAmount_slider : public Component {
 public:
  Image* _bar = nullptr;
  Transform* _button = nullptr;  // the knob
  float value = 0.0f;            // target, before scaling
  float oldValue = 0.0f;         // what the gauge shows now, before scaling
  float step_Value = 1.0f;       // scale from value to 0..100
  float duration = 1.0f;         // seconds per unit of value while climbing
  bool isActive = false;         // climbing

  // Shows `i` (0..100).
  void ShowValue(float i);

  void OnEnable() override;
  void Update() override;

 private:
  double startAt = -1.0;
};

}  // namespace hl
