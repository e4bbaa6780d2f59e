#include "content/audio/SynthOscillator.h"

#include <cmath>
#include <numbers>

#include "content/audio/SynthLevels.h"

namespace hl {
namespace {
// The correction that rounds off a step at phase 0 of a band-limited waveform.
double Blep(double t, double dt) {
  if (dt <= 0.0) return 0.0;
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

double SynthOscillator::Advance(double hz) {
  const double p = phase;
  lastDt = hz / synth::kRate;
  phase += lastDt;
  phase -= std::floor(phase);
  return p;
}

float SynthOscillator::Sine(double hz) {
  return static_cast<float>(std::sin(2.0 * std::numbers::pi * Advance(hz)));
}

float SynthOscillator::Saw(double hz) {
  const double t = Advance(hz);
  return static_cast<float>(2.0 * t - 1.0 - Blep(t, lastDt));
}

float SynthOscillator::Square(double hz) {
  const double t = Advance(hz);
  double v = t < 0.5 ? 1.0 : -1.0;
  v += Blep(t, lastDt);
  v -= Blep(std::fmod(t + 0.5, 1.0), lastDt);
  return static_cast<float>(v);
}

float SynthOscillator::Triangle(double hz) {
  // A leaky integral of the band-limited square; the leak keeps it centred.
  const float sq = Square(hz);
  triangle = 0.999 * triangle + 4.0 * lastDt * sq;
  return static_cast<float>(triangle);
}

}  // namespace hl
