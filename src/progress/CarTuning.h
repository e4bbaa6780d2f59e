#pragma once
// How one car model drives: the hover-car controller's and the player input's tuning values, authored per
// car in data/cars.json. The initializers are what a car gets for a value its data leaves out; the car's
// behaviour components copy these when the car model is built.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/tween/Ease.h"

namespace hl {

struct HoverPIDTuning {
  float pCoeff = 0.8f;
  float iCoeff = 0.0002f;
  float dCoeff = 0.2f;
  float minimum = -1.0f;
  float maximum = 1.0f;
};

struct CarTuning {
  // Hover-car physics.
  float driveForce = 17.0f;
  float MaximumSpeed = 100.0f;
  float hoverForce = 300.0f;
  float hoverHeight = 1.5f;
  float maxGroundDist = 5.0f;
  std::vector<std::string> whatIsGround;  // layer names, made into the ground mask once layers are named
  float hoverGravity = 20.0f;
  float fallGravity = 80.0f;
  HoverPIDTuning hoverPID;
  float MinDrift = 1.0f;
  float MaxDrift = 1.0f;
  std::int32_t StateChangeSmoothness = 1;
  float Current_Yaw = 1.0f;
  float Current_Yaw_Speed = 1.0f;
  float MaxWheelRotation = 30.0f;
  std::vector<std::int32_t> GearThresholds;

  // Nitrous and stunts.
  float PlusSpeedOnNos = 0.0f;
  float PlusAcclerationOnNos = 0.0f;
  float NosConsumingValue = 0.0f;
  float NosAdditionValue = 0.0f;
  std::string timeSpeedCurveName = "Linear";
  Ease timeSpeedCurve = Ease::Linear;

  // Player input.
  float Turn_Sensitivity_Stable = 0.0f;
  float Turn_Gravity_Stable = 0.0f;
  float TurnAngleMultiplier = 0.0f;
  float AccelerationMultiplier = 0.0f;
  float MaxReverseTime = 0.0f;

  // The layer mask of `whatIsGround`, once the game has named its layers; an unknown name is reported and
  // left out.
  int GroundMask() const;
};

}  // namespace hl
