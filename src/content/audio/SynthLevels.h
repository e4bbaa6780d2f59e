#pragma once
// The sample format of the game's procedural sounds and the tools that shape them: envelopes, level
// measurement and fitting, and the edge work that keeps one-shots and loops free of clicks.
#include <cstdint>
#include <vector>

namespace hl::synth {

constexpr int kRate = 22050;  // mono; every procedural clip uses it
using Samples = std::vector<float>;

int Frames(double seconds);
double Seconds(int frame);
double NoteHz(int midiNote);  // 69 = A4 = 440 Hz

// 0 -> 1 over `attack`, then an exponential fall with time constant `decay`.
float AttackDecay(double t, double attack, double decay);
// 0 -> 1 over `attack`, 1 until `hold`, then 1 -> 0 over `release`; 0 outside.
float Gate(double t, double attack, double hold, double release);

float Peak(const Samples& s);
float Rms(const Samples& s);
// The RMS of the loudest stretch of `seconds` (how loud a short effect sounds).
float LoudestRms(const Samples& s, double seconds);
float Decibels(float level);  // relative to full scale

void ScaleToPeak(Samples& s, float peak);
// Rounds off everything above 60% of `ceiling` so nothing passes it, keeping the waveform continuous.
void SoftLimit(Samples& s, float ceiling);
// Scales to the given RMS, rounding off peaks that would pass `ceiling` (repeated, as limiting lowers the
// RMS a little).
void FitRms(Samples& s, float rms, float ceiling);

// Short fades at both ends so a one-shot starts and stops at zero.
void FadeEdges(Samples& s, double fadeIn, double fadeOut);
// A buffer whose end already runs on into its start (a seamless loop) is turned to begin where it
// crosses zero upwards, so that start and end both sit next to zero.
void StartAtZeroCrossing(Samples& s);
// Runs `process` over the periodic `input` twice and keeps the second pass: a filter's state at the
// loop's start is then the one it has at the end, so filtered noise loops without a seam.
template <class F>
Samples Circular(const Samples& input, F&& process) {
  Samples out(input.size());
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < input.size(); ++i) out[i] = process(input[i]);
  return out;
}
Samples NoiseBuffer(int frames, std::uint32_t seed);

}  // namespace hl::synth
