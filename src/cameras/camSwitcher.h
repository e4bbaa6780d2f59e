#pragma once
// A chase camera for the player's car with a few selectable framings: the view widens as the car gets up to
// speed on the ground, the trailing distance grows with speed, and the roll follows a tenth of the car's.
// C (or ChangeCam from a button) steps through the framings.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Object.h"

namespace hl {

class Camera;
class CarController_QV;
class Transform;

// One framing: how far behind and how high above the target the camera sits.
struct CamPos {
  float StartDistance = 3.0f;
  float Height = 1.0f;
};

class camSwitcher : public Component {
 public:
  Camera* backCamera = nullptr;
  Transform* cameraTarget = nullptr;  // the player's car when left empty
  Transform* Pivot = nullptr;
  std::vector<CamPos> camPos;
  int camPosIndex = 0;
  float MaxDistance = 3.2f;
  float startDistance = 3.0f;
  float height = 1.0f;
  float dist_Fraction = 3.0f;
  Vector3 finishPivot_Pos{0.0f};
  Vector3 finishPivot_Rot{0.0f};  // local Euler angles, degrees
  bool isLookat = false;
  Ref<CarController_QV> car;  // the player's car when left empty

  void ChangeCam();
  void FallCamFeature();
  void ResetCameraPivot();
  void SetCameraPostionOnComplete();

  float CurrentDistance() const { return currentDistance; }

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void LoadFraming();
  void UpdateFieldOfView(float v, float dt);

  float currentDistance = 0.0f;
  float roll = 0.0f;
  bool targetIsCar = false;
};

}  // namespace hl
