#pragma once
// A loop of music being written: notes on a few synthesized instruments and a small drum kit, placed by
// beat. Sounds that ring past the loop's end wrap round to its start, so the finished loop runs on into
// itself without a seam.
#include <cstdint>

#include "content/audio/SynthLevels.h"

namespace hl {

class MusicTrack {
 public:
  enum class Instrument {
    Bass,      // a filtered saw with a plucky filter
    SoftBass,  // round and quiet
    Pluck,     // a short filtered square, for arpeggios and stabs
    Lead,      // two slightly detuned saws with vibrato
    Pad,       // slow swells
    Bell,      // struck, ringing on
  };

  // A beat is `framesPerBeat` samples; the loop is `beats` long.
  MusicTrack(int framesPerBeat, int beats);

  void Note(double beat, double beats, int midiNote, Instrument instrument, float gain);
  void Chord(double beat, double beats, std::initializer_list<int> notes, Instrument instrument, float gain);
  void Kick(double beat, float gain);
  void Snare(double beat, float gain);
  void Hat(double beat, bool open, float gain);

  // The loop at the given RMS, nothing past `ceiling`, starting at a zero crossing.
  synth::Samples Finish(float rms, float ceiling);
  double BeatSeconds() const { return synth::Seconds(framesPerBeat); }

 private:
  template <class F>
  void Add(double beat, double seconds, float gain, F&& sampleAt);
  std::uint32_t NextSeed() { return 0xD2u + 7919u * hits++; }

  int framesPerBeat;
  synth::Samples loop;
  std::uint32_t hits = 0;
};

}  // namespace hl
