/*
 * Supplies the time conversions, envelopes, level tools and edge work that the sound builders
 * share. Envelopes are pure functions of time in seconds; the level and edge functions change a
 * buffer in place and keep its length. FitRms combines Rms with SoftLimit to reach a loudness
 * under a ceiling. For a loop, StartAtZeroCrossing takes the place of FadeEdges, which would leave
 * an audible dip at the join.
 */
#include "content/audio/SynthLevels.h"

#include <algorithm>
#include <cmath>

#include "content/audio/SynthNoise.h"

namespace hl::synth {

// Rounds to the nearest frame, halves upwards for positive times: 0.25 s is 5512.5 frames and
// becomes 5513.
int Frames(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
double Seconds(int frame) { return static_cast<double>(frame) / kRate; }
double NoteHz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// An attack of 0 skips the ramp and its division and starts at full level. `decay` must be above
// zero.
float AttackDecay(double t, double attack, double decay) {
  if (t < 0.0) return 0.0f;
  if (t < attack) return static_cast<float>(t / attack);
  return static_cast<float>(std::exp(-(t - attack) / decay));
}

// `hold` is measured from the start of the note, not from the end of the attack. It should be no
// less than `attack`, or the level jumps when the ramp hands over to the release.
float Gate(double t, double attack, double hold, double release) {
  if (t < 0.0) return 0.0f;
  if (t < attack) return static_cast<float>(t / attack);
  if (t < hold) return 1.0f;
  if (t < hold + release) return static_cast<float>(1.0 - (t - hold) / release);
  return 0.0f;
}

float Peak(const Samples& s) {
  float p = 0.0f;
  for (float v : s) p = std::max(p, std::abs(v));
  return p;
}

float Rms(const Samples& s) {
  if (s.empty()) return 0.0f;
  double sum = 0.0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

float LoudestRms(const Samples& s, double seconds) {
  // A sound shorter than the window is measured whole, and an empty one gives 0.
  const std::size_t window = std::min(s.size(), static_cast<std::size_t>(std::max(1, Frames(seconds))));
  if (window == 0) return 0.0f;
  double sum = 0.0;
  for (std::size_t i = 0; i < window; ++i) sum += static_cast<double>(s[i]) * s[i];
  double best = sum;
  for (std::size_t i = window; i < s.size(); ++i) {
    // Slides the window by one sample, adding the newest square and removing the oldest, so the
    // cost does not grow with the window's length.
    sum += static_cast<double>(s[i]) * s[i] - static_cast<double>(s[i - window]) * s[i - window];
    best = std::max(best, sum);
  }
  return static_cast<float>(std::sqrt(std::max(best, 0.0) / static_cast<double>(window)));
}

// The floor keeps silence finite, at -180 dB.
float Decibels(float level) { return 20.0f * std::log10(std::max(level, 1e-9f)); }

void ScaleToPeak(Samples& s, float peak) {
  const float p = Peak(s);
  if (p <= 0.0f) return;
  for (float& v : s) v *= peak / p;
}

// With a ceiling of 0.55 the knee is 0.33 and the room above it 0.22, so a sample of 0.55 becomes
// 0.33 + 0.22 * tanh(1), about 0.50. The curve leaves the knee with slope 1, so there is no
// corner, and the sign is kept.
void SoftLimit(Samples& s, float ceiling) {
  const float knee = 0.6f * ceiling;
  const float room = ceiling - knee;
  for (float& v : s) {
    const float a = std::abs(v);
    if (a <= knee) continue;
    v = std::copysign(knee + room * std::tanh((a - knee) / room), v);
  }
}

// Every pass ends with the limiter, so the ceiling takes priority and the RMS may finish slightly
// under its target. Silence is left as it is.
void FitRms(Samples& s, float rms, float ceiling) {
  for (int pass = 0; pass < 6; ++pass) {
    const float now = Rms(s);
    if (now <= 0.0f) return;
    for (float& v : s) v *= rms / now;
    SoftLimit(s, ceiling);
  }
}

void FadeEdges(Samples& s, double fadeIn, double fadeOut) {
  const int n = static_cast<int>(s.size());
  // At least one sample is faded even for a time of 0, which forces that end to zero and keeps the
  // divisor above zero. In a very short sound the two fades overlap and multiply.
  const int in = std::min(n, std::max(1, Frames(fadeIn)));
  const int out = std::min(n, std::max(1, Frames(fadeOut)));
  for (int i = 0; i < in; ++i) s[static_cast<std::size_t>(i)] *= static_cast<float>(i) / in;
  for (int i = 0; i < out; ++i) s[static_cast<std::size_t>(n - 1 - i)] *= static_cast<float>(i) / out;
}

void StartAtZeroCrossing(Samples& s) {
  const std::size_t n = s.size();
  if (n < 2) return;
  // The quietest upward crossing within the first 20 ms (or the whole loop, for very low sounds).
  const std::size_t search = std::min(n, static_cast<std::size_t>(Frames(0.02)));
  std::size_t best = 0;
  // Above any step between samples within full scale, so it stands for nothing found. Past the
  // first 20 ms the search goes on just until it meets a step of 1.0 or less; with no crossing at
  // all the loop stays unturned.
  float bestLevel = 2.0f;
  for (std::size_t k = 0; k < n && (k < search || bestLevel > 1.0f); ++k) {
    // The sample before index 0 is the last one, because the buffer is a loop.
    const float before = s[(k + n - 1) % n];
    const float at = s[k];
    if (before < 0.0f && at >= 0.0f && at - before < bestLevel) {
      bestLevel = at - before;
      best = k;
    }
  }
  std::rotate(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(best), s.end());
}

Samples NoiseBuffer(int frames, std::uint32_t seed) {
  SynthNoise noise(seed);
  Samples s(static_cast<std::size_t>(std::max(frames, 0)));
  for (float& v : s) v = noise.Next();
  return s;
}

}  // namespace hl::synth
