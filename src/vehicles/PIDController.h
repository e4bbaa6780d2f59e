#pragma once
// The regulator that keeps a hover car floating at its set height: proportional, integral and derivative
// terms of the height error, clamped. Each car carries its own, with its own running state.
namespace hl {

class PIDController {
 public:
  float pCoeff = 0.8f;
  float iCoeff = 0.0002f;
  float dCoeff = 0.2f;
  float minimum = -1.0f;
  float maximum = 1.0f;
  // Running state, never saved.
  float integral = 0.0f;
  float lastProportional = 0.0f;

  // One fixed step towards seekValue from currentValue; uses the fixed step length.
  float Seek(float seekValue, float currentValue);
};

}  // namespace hl
