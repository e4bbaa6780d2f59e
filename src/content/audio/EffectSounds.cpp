/*
 * Builds the race and menu sound effects as sample buffers out of sines, saws, squares and
 * filtered noise. Most effects shape their layers with envelopes, bring them to a common loudness
 * with WithRms and add them with Mix, so the mix gains read as loudness ratios. A finishing step
 * then comes last and sets the final level: FinishLoop for the three looping sounds, FinishOneShot
 * for the events. Gains inside an effect therefore change its balance, not how loud it ends up.
 * Nothing is kept between calls, since oscillators, filters and noise sources are made anew for
 * each buffer.
 */
#include "content/audio/EffectSounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content/audio/SynthFilter.h"
#include "content/audio/SynthNoise.h"
#include "content/audio/SynthOscillator.h"

namespace hl::synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Each sound has its own noise seed, so changing one never changes another.
enum Seed : std::uint32_t {
  // The names below count up by one from this value, so an entry inserted in the middle renumbers
  // those after it and changes their noise. Add new ones at the end.
  kEngineSeed = 0x5EED0001,
  kSkidSeed,
  kNitroSeed,
  kHitSeed,
  kNitroStartSeed,
  kNitroEndSeed,
  kGearSeed,
  kFinishSeed,
  kClickSeed,
  kPanelSeed,
};

// Scales by one factor measured before the loop. A silent buffer comes back as it is, since the
// division has nothing to work with.
Samples WithRms(Samples s, float rms) {
  const float now = Rms(s);
  if (now > 0.0f)
    for (float& v : s) v *= rms / now;
  return s;
}

// Only the length both buffers share is mixed: a longer layer is cut off, and the target never
// grows.
void Mix(Samples& into, const Samples& from, float gain) {
  for (std::size_t i = 0; i < std::min(into.size(), from.size()); ++i) into[i] += gain * from[i];
}

// Adds `sampleAt(t)` (t in seconds from `start`) for `length` seconds.
template <class F>
void AddSound(Samples& s, double start, double length, float gain, F&& sampleAt) {
  // The callback runs once per frame and in order. Callers rely on that, because several of them
  // capture an oscillator or filter that carries its state from one sample to the next.
  const int first = Frames(start);
  const int count = Frames(length);
  for (int i = 0; i < count; ++i) {
    const std::size_t at = static_cast<std::size_t>(first + i);
    // A sound that runs past the end of the buffer is cut there.
    if (at >= s.size()) return;
    s[at] += gain * sampleAt(Seconds(i));
  }
}

// Noise through a band-pass whose centre moves along `hzAt(t)`.
template <class F>
Samples SweptNoise(int frames, std::uint32_t seed, double q, F&& hzAt) {
  SynthNoise noise(seed);
  SynthFilter filter(hzAt(0.0), q);
  Samples s(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    // The same filter is retuned for each sample, so the sweep is smooth rather than stepped.
    filter.Set(hzAt(Seconds(i)), q);
    s[static_cast<std::size_t>(i)] = filter.Band(noise.Next());
  }
  return s;
}

Samples FilteredNoise(int frames, std::uint32_t seed, double hz, double q, float (SynthFilter::*out)(float)) {
  SynthNoise noise(seed);
  SynthFilter filter(hz, q);
  Samples s(static_cast<std::size_t>(frames));
  for (float& v : s) v = (filter.*out)(noise.Next());
  return s;
}

// The counterpart of FilteredNoise for buffers that repeat: the filter runs through Circular,
// because one that simply started from rest would not match its own end at the seam.
Samples LoopedNoise(int frames, std::uint32_t seed, double hz, double q, float (SynthFilter::*out)(float)) {
  SynthFilter filter(hz, q);
  return Circular(NoiseBuffer(frames, seed), [&](float x) { return (filter.*out)(x); });
}

// Events are levelled by how loud they sound, not by their peak: a crash's sharp transient is rounded
// off rather than making the whole crash quiet.
void FinishOneShot(Samples& s) {
  FadeEdges(s, 0.001, 0.01);
  // Limiting takes loudness away again, so gain and limit alternate and each pass makes up part of
  // what the last one lost. The limiter comes last, which means the peak limit wins if both
  // targets cannot be met.
  for (int pass = 0; pass < 6; ++pass) {
    const float loud = LoudestRms(s, 0.05);
    if (loud <= 0.0f) return;
    for (float& v : s) v *= kEventLoudness / loud;
    SoftLimit(s, kEffectPeak);
  }
}

// There is no edge fade here, unlike in FinishOneShot: it would be heard as a dip at every repeat.
void FinishLoop(Samples& s, float rms, float ceiling) {
  FitRms(s, rms, ceiling);
  StartAtZeroCrossing(s);
}

// The engine's harmonics: odd ones stronger (a rough, hollow tone), fixed phases so peaks do not stack.
struct Harmonics {
  static constexpr int kCount = 18;
  std::array<double, kCount> amp{};
  std::array<double, kCount> phase{};
  Harmonics() {
    SynthNoise n(kEngineSeed);
    for (int h = 1; h <= kCount; ++h) {
      // The third harmonic ends up above the second: 1 / 3^0.85 is about 0.39, while 0.6 / 2^0.85
      // is about 0.33.
      amp[h - 1] = (h % 2 ? 1.0 : 0.6) / std::pow(h, 0.85);
      phase[h - 1] = std::numbers::pi * (1.0 + n.Next());
    }
  }
};

// The firing pulse multiplies the sum before tanh, so it varies the distortion as well as the
// volume. The result stays within -1 to 1 however high the harmonics add up.
float EngineShape(double sum, double firing) { return static_cast<float>(std::tanh(0.55 * sum * firing)); }

// A plucked or struck partial set: the fundamental with a few overtones, fading with `decay`.
float Bell(double t, double hz, double decay) {
  const double e = AttackDecay(t, 0.002, decay);
  return static_cast<float>(e * (std::sin(kTwoPi * hz * t) + 0.3 * std::sin(kTwoPi * 2 * hz * t) +
                                 0.12 * std::sin(kTwoPi * 3 * hz * t)));
}

}  // namespace

Samples EngineLoop() {
  // 1 s holds a whole number of every cycle (50 Hz and its harmonics, 25 Hz firing, 4 Hz lope), so the
  // buffer runs on into itself.
  const int n = kRate;
  const Harmonics h;
  Samples s(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = Seconds(i);
    double sum = 0.0;
    for (int k = 1; k <= Harmonics::kCount; ++k)
      sum += h.amp[k - 1] * std::sin(kTwoPi * 50.0 * k * t + h.phase[k - 1]);
    // The two depths add up to 0.47, so the factor stays between 0.53 and 1.47 and never flips the
    // sign of the wave.
    const double firing = 1.0 + 0.35 * std::sin(kTwoPi * 25.0 * t) + 0.12 * std::sin(kTwoPi * 4.0 * t + 1.0);
    s[static_cast<std::size_t>(i)] = EngineShape(sum, firing);
  }
  s = WithRms(std::move(s), 1.0f);
  Mix(s, WithRms(LoopedNoise(n, kEngineSeed, 220.0, 0.7, &SynthFilter::Low), 1.0f), 0.3f);
  FinishLoop(s, kEngineRms, kEngineCeiling);
  return s;
}

Samples SkidLoop() {
  const int n = kRate;
  Samples squeal(static_cast<std::size_t>(n));
  // Counted in cycles and summed step by step because the pitch moves. Multiplying the current
  // frequency by t instead would bend the pitch further the later it gets.
  double phase = 0.0;
  for (int i = 0; i < n; ++i) {
    const double t = Seconds(i);
    // 1150 Hz wobbling at 7 Hz: whole cycles in the second, so the phase comes back to where it began.
    phase += (1150.0 + 45.0 * std::sin(kTwoPi * 7.0 * t)) / kRate;
    const double p = kTwoPi * phase;
    const double tone = std::sin(p) + 0.35 * std::sin(2 * p) + 0.15 * std::sin(3 * p);
    // The volume swings between 0.5 and 1.0 three whole times in the second, so it also meets
    // itself at the seam.
    squeal[static_cast<std::size_t>(i)] =
        static_cast<float>(tone * (0.75 + 0.25 * std::sin(kTwoPi * 3.0 * t)));
  }
  Samples s = WithRms(std::move(squeal), 1.0f);
  Mix(s, WithRms(LoopedNoise(n, kSkidSeed, 2400.0, 2.0, &SynthFilter::Band), 1.0f), 0.9f);
  // The offset seed gives the hiss its own noise instead of another filtering of the layer above.
  Mix(s, WithRms(LoopedNoise(n, kSkidSeed + 100, 5000.0, 0.7, &SynthFilter::High), 1.0f), 0.25f);
  FinishLoop(s, kSkidRms, kSkidCeiling);
  return s;
}

Samples NitroLoop() {
  const int n = kRate;
  Samples s = WithRms(LoopedNoise(n, kNitroSeed, 700.0, 0.7, &SynthFilter::Band), 1.0f);
  Mix(s, WithRms(LoopedNoise(n, kNitroSeed + 1, 150.0, 0.7, &SynthFilter::Low), 1.0f), 0.8f);
  Mix(s, WithRms(LoopedNoise(n, kNitroSeed + 2, 4000.0, 0.7, &SynthFilter::High), 1.0f), 0.3f);
  // An 11 Hz flutter between 0.7 and 1.0. The rate has to stay a whole number, or the volume would
  // jump where the loop repeats.
  for (int i = 0; i < n; ++i)
    s[static_cast<std::size_t>(i)] *= static_cast<float>(0.85 + 0.15 * std::sin(kTwoPi * 11.0 * Seconds(i)));
  FinishLoop(s, kNitroRms, kNitroCeiling);
  return s;
}

Samples StartSkid() {
  // Cut from the start of the finished loop, so any change to SkidLoop is heard here too.
  Samples s = SkidLoop();
  s.resize(static_cast<std::size_t>(Frames(0.7)));
  for (std::size_t i = 0; i < s.size(); ++i) s[i] *= AttackDecay(Seconds(static_cast<int>(i)), 0.02, 0.22);
  FinishOneShot(s);
  return s;
}

Samples SmallHit() {
  const int n = Frames(0.3);
  Samples s = FilteredNoise(n, kHitSeed, 2500.0, 0.7, &SynthFilter::Low);
  for (int i = 0; i < n; ++i) s[static_cast<std::size_t>(i)] *= AttackDecay(Seconds(i), 0.001, 0.03);
  s = WithRms(std::move(s), 1.0f);
  SynthOscillator thump;
  Samples low(static_cast<std::size_t>(n));
  AddSound(low, 0.0, 0.3, 1.0f, [&](double t) {
    // The pitch falls from 240 Hz towards 70 Hz and is at about 133 Hz after 0.05 s. Sine is given
    // only a frequency, so the oscillator keeps the phase and the drop has no clicks.
    return thump.Sine(70.0 + 170.0 * std::exp(-t / 0.05)) * AttackDecay(t, 0.002, 0.06);
  });
  Mix(s, WithRms(std::move(low), 1.0f), 1.0f);
  FinishOneShot(s);
  return s;
}

Samples LargeHit() {
  const int n = Frames(0.8);
  Samples crash = FilteredNoise(n, kHitSeed + 1, 1600.0, 0.7, &SynthFilter::Low);
  Samples crunch = FilteredNoise(n, kHitSeed + 2, 900.0, 0.9, &SynthFilter::Low);
  for (int i = 0; i < n; ++i) {
    const double t = Seconds(i);
    crash[static_cast<std::size_t>(i)] *= AttackDecay(t, 0.001, 0.08);
    // The crunch follows the crash by 50 ms. Until then AttackDecay is called with a negative
    // time, and the delay depends on it giving silence there.
    crunch[static_cast<std::size_t>(i)] *= AttackDecay(t - 0.05, 0.001, 0.12);
  }
  Samples s = WithRms(std::move(crash), 1.0f);
  Mix(s, WithRms(std::move(crunch), 1.0f), 0.6f);
  Samples body(static_cast<std::size_t>(n));
  SynthOscillator thump;
  AddSound(body, 0.0, 0.8, 1.0f, [&](double t) {
    return thump.Sine(40.0 + 120.0 * std::exp(-t / 0.08)) * AttackDecay(t, 0.003, 0.15);
  });
  // Bent panels ring a little: inharmonic partials that die quickly.
  constexpr std::array<double, 4> kRing = {523.0, 1187.0, 1811.0, 2540.0};
  // Paired with kRing by index, so both arrays must keep the same length and order. The higher
  // partials die sooner.
  constexpr std::array<double, 4> kRingDecay = {0.25, 0.18, 0.12, 0.09};
  for (std::size_t k = 0; k < kRing.size(); ++k)
    AddSound(body, 0.0, 0.8, 0.15f, [&](double t) {
      return static_cast<float>(std::sin(kTwoPi * kRing[k] * t)) * AttackDecay(t, 0.001, kRingDecay[k]);
    });
  // The thump and the ringing share this buffer, so they are levelled together and the 0.15 above
  // sets the ringing against the thump alone.
  Mix(s, WithRms(std::move(body), 1.0f), 1.1f);
  FinishOneShot(s);
  return s;
}

Samples NitroStart() {
  const int n = Frames(1.0);
  // The inner power of 1.5 holds the rise back at first: halfway, at 0.4 s, the centre is only
  // about 810 Hz. From 0.8 s on it rests at 5000 Hz.
  Samples s = SweptNoise(n, kNitroStartSeed, 1.2, [](double t) {
    return 300.0 * std::pow(5000.0 / 300.0, std::pow(std::min(t / 0.8, 1.0), 1.5));
  });
  SynthOscillator rise;
  Samples tone(static_cast<std::size_t>(n));
  AddSound(tone, 0.0, 1.0, 1.0f, [&](double t) { return rise.Sine(150.0 + 450.0 * std::min(t / 0.8, 1.0)); });
  s = WithRms(std::move(s), 1.0f);
  Mix(s, WithRms(std::move(tone), 1.0f), 0.3f);
  for (int i = 0; i < n; ++i) s[static_cast<std::size_t>(i)] *= Gate(Seconds(i), 0.25, 0.75, 0.25);
  FinishOneShot(s);
  return s;
}

Samples NitroEnd() {
  const int n = Frames(0.6);
  // Falls by equal ratios in equal times, so it passes about 775 Hz, not 1600 Hz, at the middle.
  Samples s =
      SweptNoise(n, kNitroEndSeed, 1.0, [](double t) { return 3000.0 * std::pow(200.0 / 3000.0, t / 0.6); });
  for (int i = 0; i < n; ++i) s[static_cast<std::size_t>(i)] *= AttackDecay(Seconds(i), 0.005, 0.15);
  s = WithRms(std::move(s), 1.0f);
  Samples pop(static_cast<std::size_t>(n));
  AddSound(pop, 0.0, 0.3, 1.0f, [](double t) {
    return static_cast<float>(std::sin(kTwoPi * 90.0 * t)) * AttackDecay(t, 0.002, 0.04);
  });
  Mix(s, WithRms(std::move(pop), 1.0f), 0.5f);
  FinishOneShot(s);
  return s;
}

Samples EngineRevs() {
  const int n = Frames(1.6);
  const Harmonics h;
  // A copy that advances with the sound. The start phases match EngineLoop's, as both come from
  // the same seed.
  std::array<double, Harmonics::kCount> phase = h.phase;
  // Zero before its start, a straight climb to 1 in 0.12 s, then an exponential fall.
  auto blip = [](double x) { return x < 0.0 ? 0.0 : (x < 0.12 ? x / 0.12 : std::exp(-(x - 0.12) / 0.18)); };
  Samples s(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = Seconds(i);
    // Two presses of the throttle. The first peaks at 125 Hz at 0.32 s; the second starts before
    // the first has quite died away and reaches about 143 Hz at 0.92 s.
    const double f0 = 45.0 + 80.0 * blip(t - 0.2) + 95.0 * blip(t - 0.8);
    double sum = 0.0;
    for (int k = 1; k <= Harmonics::kCount; ++k) {
      phase[k - 1] += kTwoPi * f0 * k / kRate;
      // Harmonics close to half the sample rate are left out, as they would fold back as false
      // tones. Their phase still advances above, so one that returns is in the right place.
      if (f0 * k < 0.45 * kRate) sum += h.amp[k - 1] * std::sin(phase[k - 1]);
    }
    const double firing = 1.0 + 0.35 * std::sin(kTwoPi * f0 * 0.5 * t);
    s[static_cast<std::size_t>(i)] = EngineShape(sum, firing) * Gate(t, 0.05, 1.4, 0.2);
  }
  FinishOneShot(s);
  return s;
}

Samples GearChange() {
  const int n = Frames(0.25);
  Samples click = FilteredNoise(n, kGearSeed, 3000.0, 0.7, &SynthFilter::High);
  Samples rattle = FilteredNoise(n, kGearSeed + 1, 600.0, 0.7, &SynthFilter::Low);
  for (int i = 0; i < n; ++i) {
    click[static_cast<std::size_t>(i)] *= AttackDecay(Seconds(i), 0.0005, 0.004);
    rattle[static_cast<std::size_t>(i)] *= AttackDecay(Seconds(i), 0.001, 0.03);
  }
  Samples s = WithRms(std::move(click), 1.0f);
  Mix(s, WithRms(std::move(rattle), 1.0f), 0.5f);
  Samples clunk(static_cast<std::size_t>(n));
  AddSound(clunk, 0.0, 0.25, 1.0f, [](double t) {
    // Each partial has its own decay: the 230 Hz one gives the knock and is soon gone, leaving the
    // 110 Hz one.
    return static_cast<float>(std::sin(kTwoPi * 110.0 * t) * AttackDecay(t, 0.002, 0.07) +
                              0.5 * std::sin(kTwoPi * 230.0 * t) * AttackDecay(t, 0.001, 0.02));
  });
  Mix(s, WithRms(std::move(clunk), 1.0f), 1.2f);
  FinishOneShot(s);
  return s;
}

Samples CoinPickup() {
  Samples s(static_cast<std::size_t>(Frames(0.55)));
  AddSound(s, 0.0, 0.55, 0.8f, [](double t) { return Bell(t, NoteHz(83), 0.07); });   // B5
  // The second note enters while the first still rings, and 0.08 + 0.47 s ends exactly with the
  // buffer.
  AddSound(s, 0.08, 0.47, 1.0f, [](double t) { return Bell(t, NoteHz(88), 0.08); });  // E6
  FinishOneShot(s);
  return s;
}

Samples CheckPoint() {
  Samples s(static_cast<std::size_t>(Frames(0.75)));
  constexpr std::array<int, 4> kNotes = {72, 76, 79, 84};  // C major, up to the octave
  for (std::size_t k = 0; k < kNotes.size(); ++k) {
    // Notes start at 0, 0.07, 0.14 and 0.21 s, and each may sound to the end of the buffer. They
    // overlap, so each needs its own oscillator and filter.
    const double start = 0.07 * static_cast<double>(k);
    const double decay = k + 1 == kNotes.size() ? 0.22 : 0.08;
    SynthOscillator osc;
    SynthFilter tone(3500.0, 0.7);
    AddSound(s, start, 0.75 - start, 1.0f, [&](double t) {
      return tone.Low(osc.Square(NoteHz(kNotes[k]))) * AttackDecay(t, 0.003, decay);
    });
  }
  FinishOneShot(s);
  return s;
}

Samples FinishLine() {
  Samples s(static_cast<std::size_t>(Frames(2.4)));
  // A brass-like voice: a saw whose filter opens as the note speaks, with vibrato on long notes.
  auto brass = [&](double start, double hold, int note, float gain) {
    SynthOscillator osc;
    SynthFilter filter(800.0, 0.8);
    AddSound(s, start, hold + 0.4, gain, [&, note](double t) {
      // Vibrato is absent for the first 0.2 s and reaches its full 0.4 % at 0.4 s; at 0.3 s it is
      // at half depth.
      const double vibrato =
          1.0 + 0.004 * std::sin(kTwoPi * 5.5 * t) * std::min(std::max(t - 0.2, 0.0) / 0.2, 1.0);
      filter.Set(800.0 + 2700.0 * std::min(t / 0.08, 1.0), 0.8);
      return filter.Low(osc.Saw(NoteHz(note) * vibrato)) * Gate(t, 0.02, hold, 0.35);
    });
  };
  brass(0.0, 0.12, 67, 1.0f);  // G4 C5 E5, then G5 held
  brass(0.15, 0.12, 72, 1.0f);
  brass(0.30, 0.12, 76, 1.0f);
  brass(0.45, 0.42, 79, 1.0f);
  // Four notes sound at once, so each gets a lower gain than the single ones.
  for (int note : {72, 76, 79, 84}) brass(1.0, 0.9, note, 0.6f);  // and the chord
  Samples cymbal = FilteredNoise(static_cast<int>(s.size()), kFinishSeed, 6000.0, 0.7, &SynthFilter::High);
  // The envelope is shifted by one second so that the cymbal lands with the chord.
  for (std::size_t i = 0; i < cymbal.size(); ++i)
    cymbal[i] *= AttackDecay(Seconds(static_cast<int>(i)) - 1.0, 0.005, 0.5);
  Mix(s, cymbal, 0.5f);
  FinishOneShot(s);
  return s;
}

Samples CountdownStep() {
  Samples s(static_cast<std::size_t>(Frames(0.3)));
  // The overtone is three times the fundamental. CountdownGo keeps the same mix an octave higher
  // and holds it longer, so the two are heard as a pair.
  AddSound(s, 0.0, 0.3, 1.0f, [](double t) {
    return static_cast<float>(0.8 * std::sin(kTwoPi * 880.0 * t) + 0.2 * std::sin(kTwoPi * 2640.0 * t)) *
           Gate(t, 0.004, 0.16, 0.06);
  });
  FinishOneShot(s);
  return s;
}

Samples CountdownGo() {
  Samples s(static_cast<std::size_t>(Frames(0.8)));
  AddSound(s, 0.0, 0.8, 1.0f, [](double t) {
    return static_cast<float>(0.8 * std::sin(kTwoPi * 1760.0 * t) + 0.2 * std::sin(kTwoPi * 5280.0 * t)) *
           Gate(t, 0.004, 0.55, 0.2);
  });
  FinishOneShot(s);
  return s;
}

Samples ButtonClick() {
  const int n = Frames(0.06);
  Samples tick = FilteredNoise(n, kClickSeed, 4000.0, 0.7, &SynthFilter::High);
  // So short that it only sharpens the start of the tone below. It is mixed in without WithRms, so
  // its gain is not a loudness ratio.
  for (int i = 0; i < n; ++i) tick[static_cast<std::size_t>(i)] *= AttackDecay(Seconds(i), 0.0003, 0.002);
  Samples s(static_cast<std::size_t>(n));
  AddSound(s, 0.0, 0.06, 1.0f, [](double t) {
    return static_cast<float>(std::sin(kTwoPi * 1800.0 * t)) * AttackDecay(t, 0.0005, 0.012);
  });
  Mix(s, tick, 0.5f);
  FinishOneShot(s);
  return s;
}

Samples PanelIn() {
  const int n = Frames(0.3);
  Samples s =
      SweptNoise(n, kPanelSeed, 1.5, [](double t) { return 600.0 * std::pow(3500.0 / 600.0, t / 0.3); });
  // A squared sine swells from silence to full at 0.15 s and back, passing one half at 0.075 s.
  for (int i = 0; i < n; ++i)
    s[static_cast<std::size_t>(i)] *=
        static_cast<float>(std::pow(std::sin(std::numbers::pi * Seconds(i) / 0.3), 2));
  FinishOneShot(s);
  return s;
}

Samples PanelOut() {
  const int n = Frames(0.3);
  // PanelIn's sweep run backwards: both pass about 1450 Hz at the middle. Change the two together
  // to keep them a matching pair.
  Samples s =
      SweptNoise(n, kPanelSeed + 1, 1.5, [](double t) { return 3500.0 * std::pow(600.0 / 3500.0, t / 0.3); });
  for (int i = 0; i < n; ++i)
    s[static_cast<std::size_t>(i)] *=
        static_cast<float>(std::pow(std::sin(std::numbers::pi * Seconds(i) / 0.3), 2));
  FinishOneShot(s);
  return s;
}

}  // namespace hl::synth
