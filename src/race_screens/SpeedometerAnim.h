#pragma once
// An animated speedometer button: pressed, its needle sweeps and its dial fills as if the engine revved
// twice, then it settles back to rest. Presses during the sweep are ignored.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace hl {

class Image;
class Text;
class Transform;

class SpeedometerAnim : public Component {
 public:
  Transform* needleObj = nullptr;
  Image* filler_img = nullptr;
  Text* speed_text = nullptr;
  bool isPressed = false;

  void StartAnimation();  // the button

  void OnEnable() override;

 private:
  void ResetDial();
  void Step(float fill, float needle);
  Routine Sweep();
};

}  // namespace hl
