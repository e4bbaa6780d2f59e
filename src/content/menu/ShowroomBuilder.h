#pragma once
// The garage's 3D showroom behind the menu panels: the floor and backdrop, the lights, the menu camera on
// the touch orbit's pivot with one station per menu camera angle, and the turntable the showroom car is put
// together under.
namespace hl {

class Camera;
class DragMouseOrbit;
class MainMenuCameraControl;
class Transform;

struct Showroom {
  Camera* camera = nullptr;    // the menu's main camera, tagged "MainCamera"
  Camera* uiCamera = nullptr;  // overlay camera stacked on it; draws only the interface
  MainMenuCameraControl* cam = nullptr;
  DragMouseOrbit* orbit = nullptr;  // spins the pivot that carries the camera round the car
  Transform* carParent = nullptr;   // the garage's CarParent
};

Showroom BuildShowroom();

}  // namespace hl
