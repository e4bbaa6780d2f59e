#pragma once
// The garage's camera stations: the menu panels move the camera to one of eight authored stations, hand it
// to an animated fly-by mount, or switch the touch orbit of the car view.
#include <array>

#include "platform/core/Component.h"

namespace hl {

class DragMouseOrbit;
class GameObject;
class Transform;

class SetCameraPosition : public Component {
 public:
  std::array<Transform*, 8> camPos{};
  Transform* cameraObj = nullptr;
  GameObject* animationPos = nullptr;
  DragMouseOrbit* carViewObj = nullptr;

  void ChangePos(int i);
  void SetCameraParentStatic();
  void SetCameraParentAnim();
  void CarViewState(bool enabled);
};

}  // namespace hl
