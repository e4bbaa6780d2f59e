#pragma once
// The main menu's camera: it glides, for five seconds after each change, into one of the named angles
// around the showroom car (the garage asks for the default, customization for each category's angle).
#include <vector>

#include "platform/core/Component.h"

namespace hl {

class Transform;

enum class MMCamAngles { Default = 0, Back = 1, LeftSide = 2, RightSide = 3, Up = 4 };

struct CamPosition {
  MMCamAngles camAngle = MMCamAngles::Default;
  Transform* Position = nullptr;
};

class MainMenuCameraControl : public Component {
 public:
  Transform* MainCam = nullptr;
  std::vector<CamPosition> CamAngles;  // indexed by the angle's value
  float CamShiftSpeed = 2.0f;
  float updatetimer = 0.0f;

  void ChangeCamera(MMCamAngles campos);

  void LateUpdate() override;
};

}  // namespace hl
