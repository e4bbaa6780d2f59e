/*
 * Renders notes and drum hits straight into a circular buffer of one loop. Note and the drum
 * methods each build fresh oscillators, filters or noise, wrap them in a function of time and pass
 * it to Add, which calls it once per sample in order and sums the result. Nothing limits the sum
 * while the track is being written; Finish does that on a copy.
 */
#include "content/audio/MusicTrack.h"

#include <cmath>
#include <numbers>

#include "content/audio/SynthFilter.h"
#include "content/audio/SynthNoise.h"
#include "content/audio/SynthOscillator.h"

namespace hl {
namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}  // namespace

using synth::AttackDecay;
using synth::Gate;

MusicTrack::MusicTrack(int framesPerBeat, int beats)
    : framesPerBeat(framesPerBeat), loop(static_cast<std::size_t>(framesPerBeat) * beats, 0.0f) {}

// The modulo carries a tail round to the start. In the race loop of 336000 samples, the open hat
// at beat 31.5 starts at 330750 and lasts 8820 frames, so its last 3570 land at the beginning.
// `beat` must not be negative and the loop must not be empty. `sampleAt` keeps oscillator and
// filter state, so it has to be called once per frame, in order.
template <class F>
void MusicTrack::Add(double beat, double seconds, float gain, F&& sampleAt) {
  const std::size_t n = loop.size();
  const auto first = static_cast<std::size_t>(std::lround(beat * framesPerBeat));
  const int count = synth::Frames(seconds);
  for (int i = 0; i < count; ++i)
    loop[(first + static_cast<std::size_t>(i)) % n] += gain * sampleAt(synth::Seconds(i));
}

// `len` is when the note is released, in seconds. The gated instruments ask Add for at least `len`
// plus their release time, because a shorter run would cut the fade off with a click.
void MusicTrack::Note(double beat, double beats, int midiNote, Instrument instrument, float gain) {
  const double hz = synth::NoteHz(midiNote);
  const double len = beats * BeatSeconds();
  SynthOscillator a, b(0.37);
  switch (instrument) {
    case Instrument::Bass: {
      SynthFilter f(400.0, 1.2);
      Add(beat, len + 0.06, gain, [&](double t) {
        // The cutoff jumps from 350 Hz to about 1750 Hz in 3 ms and falls back, which gives the
        // note its pluck. Set leaves the filter's memory alone, so moving it per sample is
        // continuous.
        f.Set(350.0 + 1400.0 * AttackDecay(t, 0.003, 0.07), 1.2);
        return f.Low(0.7f * a.Saw(hz) + 0.3f * b.Square(hz)) * Gate(t, 0.004, len, 0.05);
      });
      break;
    }
    case Instrument::SoftBass:
      Add(beat, len + 0.25, gain,
          [&](double t) { return (0.8f * b.Sine(hz) + 0.2f * a.Triangle(hz)) * Gate(t, 0.02, len, 0.25); });
      break;
    case Instrument::Pluck: {
      SynthFilter f(2000.0, 0.9);
      Add(beat, len + 0.2, gain, [&](double t) {
        f.Set(400.0 + 2600.0 * AttackDecay(t, 0.002, 0.1), 0.9);
        return f.Low(a.Square(hz)) * AttackDecay(t, 0.002, 0.16) * Gate(t, 0.0, len, 0.2);
      });
      break;
    }
    case Instrument::Lead: {
      SynthFilter f(3000.0, 0.7);
      Add(beat, len + 0.12, gain, [&](double t) {
        // Vibrato of 0.3% at 5 Hz, faded in over the first 0.3 s so that the attack is in tune.
        const double vibrato = 1.0 + 0.003 * std::sin(kTwoPi * 5.0 * t) * std::min(t / 0.3, 1.0);
        return f.Low(0.5f * a.Saw(hz * vibrato) + 0.5f * b.Saw(hz * vibrato * 1.004)) *
               Gate(t, 0.01, len, 0.12);
      });
      break;
    }
    case Instrument::Pad:
      Add(beat, len + 0.8, gain, [&](double t) {
        return (0.5f * a.Triangle(hz) + 0.5f * b.Sine(hz * 1.003)) * Gate(t, 0.4, len, 0.8);
      });
      break;
    // No gate here: the bell dies away by its own decay, and `len` just extends how long it is
    // rendered. The overtone at 2.76 times the pitch is not a whole multiple, which makes it sound
    // metallic.
    case Instrument::Bell:
      Add(beat, len + 1.0, gain, [&](double t) {
        return static_cast<float>(std::sin(kTwoPi * hz * t) +
                                  0.25 * std::sin(kTwoPi * 2.76 * hz * t) * AttackDecay(t, 0.001, 0.15)) *
               AttackDecay(t, 0.002, 0.45);
      });
      break;
  }
}

void MusicTrack::Chord(double beat, double beats, std::initializer_list<int> notes, Instrument instrument,
                       float gain) {
  for (int note : notes) Note(beat, beats, note, instrument, gain);
}

// The pitch drops from 155 Hz towards 45 Hz, reaching about 85 Hz after 30 ms. A 2 ms burst of
// noise adds the beater's click.
void MusicTrack::Kick(double beat, float gain) {
  SynthOscillator body;
  SynthNoise click(NextSeed());
  Add(beat, 0.4, gain, [&](double t) {
    return body.Sine(45.0 + 110.0 * std::exp(-t / 0.03)) * AttackDecay(t, 0.001, 0.12) +
           0.15f * click.Next() * AttackDecay(t, 0.0002, 0.002);
  });
}

void MusicTrack::Snare(double beat, float gain) {
  SynthNoise noise(NextSeed());
  SynthFilter band(1800.0, 0.8), air(5000.0, 0.7);
  SynthOscillator tone;
  Add(beat, 0.3, gain, [&](double t) {
    // Drawn once so both filters shape the same noise; a second Next() would also advance the
    // sequence.
    const float n = noise.Next();
    return 1.6f * band.Band(n) * AttackDecay(t, 0.001, 0.07) +
           0.4f * air.High(n) * AttackDecay(t, 0.001, 0.1) +
           0.6f * tone.Sine(190.0) * AttackDecay(t, 0.001, 0.04);
  });
}

void MusicTrack::Hat(double beat, bool open, float gain) {
  SynthNoise noise(NextSeed());
  SynthFilter high(7000.0, 0.7);
  const double decay = open ? 0.12 : 0.025;
  Add(beat, open ? 0.4 : 0.1, gain,
      [&](double t) { return high.High(noise.Next()) * AttackDecay(t, 0.0005, decay); });
}

// Works on a copy, so the track itself stays unscaled. Turning the loop moves samples round
// without dropping any, and the length still matches what SoundBank declares.
synth::Samples MusicTrack::Finish(float rms, float ceiling) {
  synth::Samples out = loop;
  synth::FitRms(out, rms, ceiling);
  synth::StartAtZeroCrossing(out);
  return out;
}

}  // namespace hl
