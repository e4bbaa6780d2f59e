#pragma once
// A resonant state-variable filter (trapezoidal form: stable at any cutoff, which may change every sample
// for sweeps). One call gives the low, band and high outputs of the same input.
namespace hl {

class SynthFilter {
 public:
  struct Out {
    float low, band, high;
  };

  SynthFilter(double hz, double q) { Set(hz, q); }
  void Set(double hz, double q);  // cutoff (kept below the Nyquist frequency) and resonance (0.5 is flat)
  Out Process(float in);
  float Low(float in) { return Process(in).low; }
  float Band(float in) { return Process(in).band; }
  float High(float in) { return Process(in).high; }

 private:
  double k = 2.0, a1 = 0.0, a2 = 0.0, a3 = 0.0;
  double ic1 = 0.0, ic2 = 0.0;
};

}  // namespace hl
