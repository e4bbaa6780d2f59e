/*
 * Each call adds to the running error sum and replaces the stored last error, then weighs both
 * with the present error into one clamped output.
 */
#include "vehicles/PIDController.h"

#include "platform/core/MathUtil.h"
#include "platform/core/Time.h"

namespace hl {

float PIDController::Seek(float seekValue, float currentValue) {
  const float dt = Time::fixedDeltaTime();
  const float error = seekValue - currentValue;
  integral += error * dt;
  // On the first call lastProportional is still 0, so the whole starting error counts as change.
  const float derivative = (error - lastProportional) / dt;
  lastProportional = error;
  const float out = pCoeff * error + iCoeff * integral + dCoeff * derivative;
  return Mathf::Clamp(out, minimum, maximum);
}

}  // namespace hl
