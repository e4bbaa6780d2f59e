#pragma once
// An oscillator with a running phase, so its frequency can glide sample by sample. Saw and square are
// band-limited (PolyBLEP) so high notes do not alias into noise.
namespace hl {

class SynthOscillator {
 public:
  explicit SynthOscillator(double startPhase = 0.0) : phase(startPhase) {}
  float Sine(double hz);
  float Saw(double hz);
  float Square(double hz);
  float Triangle(double hz);

 private:
  double Advance(double hz);  // the phase before this sample, in cycles 0..1

  double phase;
  double lastDt = 0.0;
  double triangle = -1.0;  // integrated square, starting at the bottom of its swing
};

}  // namespace hl
