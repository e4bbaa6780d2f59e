#pragma once
// The player's control state. Once a frame it turns the on-screen buttons (and the arrow keys, for testing)
// into the two numbers the car reads every physics step: Turn, a smoothed steering value that springs back
// when released, and Acceleration, the throttle of the Manual or Auto scheme (Auto brakes hard, creeps and
// reverses on the brake alone). It also decides when the car shows a braking slide and tells the HUD the
// first time the accelerator is pressed. The HUD, the keyboard and the autopilot all press the same buttons.
#include "platform/core/Component.h"
#include "vehicles/ControllerType.h"

namespace hl {

class CarController_QV;
class VehicleAVFX;

class PlayerInput : public Component {
 public:
  ControllerType _controllerType = ControllerType::Manual;  // written by the car at start
  float Turn = 0.0f;                                        // output: _turn x TurnAngleMultiplier
  float Acceleration = 0.0f;                                // output: negative brakes or reverses
  bool isDriftEnabled = false;  // inside a drift zone; set by the car's drift triggers
  bool IsSteering = false;
  float _turn = 0.0f;                    // nominally -1..1, not clamped
  float Turn_Sensitivity_Stable = 0.0f;  // build-up per frame, hundredths
  float Turn_Gravity_Stable = 0.0f;      // return and counter-steer per frame, hundredths
  float TurnAngleMultiplier = 0.0f;
  float _acceleration = 0.0f;            // Manual: -1, 0 or 1
  float AccelerationMultiplier = 0.0f;   // Manual
  float _accelerationMultiplier = 0.0f;  // Auto: the throttle itself
  float MaxReverseTime = 0.0f;           // Auto, seconds
  float Rev_timer = 0.0f;
  float For_timer = 0.0f;
  bool IsReverse = false;
  bool Left = false;
  bool Right = false;
  bool Up = false;
  bool Down = false;
  bool firstAccelerate = false;
  CarController_QV* Controller = nullptr;
  VehicleAVFX* effects = nullptr;

  void StartBrake(bool flag);
  void Start_NOS();
  void StartDrift();
  void EndDrift();
  void ResetInputs();
  void Toogleft(bool flag);
  void ToogleRight(bool flag);
  void ToogleUp(bool flag);

  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void AutoStep(float speed);
  void ManualStep(float speed);
  void SteeringStep();
  void SlideCheck(bool condition);
};

}  // namespace hl
