#pragma once
// The garage's 3D showroom behind the menu panels: the floor and backdrop, the lights, the menu camera on
// the touch orbit's pivot with one station per menu camera angle, and the turntable the showroom car is put
// together under.
#include <string>

namespace hl {

class Camera;
class DragMouseOrbit;
class MainMenuCameraControl;
class Transform;

class CarCatalog;

struct Showroom {
  Camera* camera = nullptr;    // the menu's main camera, tagged "MainCamera"
  Camera* uiCamera = nullptr;  // overlay camera stacked on it; draws only the interface
  MainMenuCameraControl* cam = nullptr;
  DragMouseOrbit* orbit = nullptr;  // spins the pivot that carries the camera round the car
  Transform* carParent = nullptr;   // the garage's CarParent
  Transform* pivot = nullptr;       // the orbit's pivot over the turntable's centre
};

Showroom BuildShowroom();

// The showroom's car models, "showroom/<i>" for car i of the catalogue (which must outlive them): the race
// model without any race behaviour, tagged "Player", standing still, its canopy a hinged part that a tap
// opens and shuts.
void RegisterShowroomCars(const CarCatalog& catalog);
std::string ShowroomCarKey(int index);

}  // namespace hl
