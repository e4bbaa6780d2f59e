/*
 * A two-integrator filter that turns cutoff and resonance into coefficients in Set and advances
 * one sample per Process call.
 */
#include "content/audio/SynthFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/audio/SynthLevels.h"

namespace hl {

void SynthFilter::Set(double hz, double q) {
  // The tangent below grows without bound towards half the sample rate, so the cutoff stops at
  // 9922.5 Hz.
  const double cutoff = std::clamp(hz, 10.0, 0.45 * synth::kRate);
  const double g = std::tan(std::numbers::pi * cutoff / synth::kRate);
  k = 1.0 / std::max(q, 0.05);
  a1 = 1.0 / (1.0 + g * (g + k));
  a2 = g * a1;
  a3 = g * a2;
}

// Low, Band and High each come through here and advance the state, so take several outputs of one
// sample from a single Process call.
SynthFilter::Out SynthFilter::Process(float in) {
  const double v3 = in - ic2;
  const double v1 = a1 * ic1 + a2 * v3;
  const double v2 = ic2 + a2 * ic1 + a3 * v3;
  ic1 = 2.0 * v1 - ic1;
  ic2 = 2.0 * v2 - ic2;
  return Out{static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(in - k * v1 - v2)};
}

}  // namespace hl
