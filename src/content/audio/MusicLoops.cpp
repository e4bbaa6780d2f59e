/*
 * Writes the two music loops as calls on a MusicTrack, which mixes each note into a buffer as it
 * is placed. Both functions walk eight bars over a table of four chords, so the harmony plays
 * twice and the bar number decides what changes the second time. Finish then sets the level and
 * turns the loop to a zero crossing. Tempo and length are also written in SoundBank's recipe
 * table, so a change here needs the same change there. Drum calls take noise seeds in order, so
 * reordering them alters the samples.
 */
#include "content/audio/MusicLoops.h"

#include <array>

#include "content/audio/MusicTrack.h"

namespace hl::synth {
namespace {

using I = MusicTrack::Instrument;

// One bar of harmony. The loops index `tones` directly, and the lowest tone need not be the root:
// the C bar of the race music is 55, 60, 64, 67, with G at the bottom and the bass supplying the
// C.
struct Bar {
  int bass;                  // root, low
  std::array<int, 4> tones;  // chord tones, low to high
};

// Beats of `bpm` in whole samples, so every bar starts on an exact frame and the loop's length is exact.
int FramesPerBeat(int bpm) { return kRate * 60 / bpm; }

// `beat` counts from the start of the loop, not of the bar, and `beats` is the written length
// before any shortening.
struct MelodyNote {
  double beat, beats;
  int note;
};

}  // namespace

Samples RaceMusic() {
  // 22050 * 60 / 126 is exactly 10500 frames a beat. A tempo that does not divide evenly would be
  // truncated and the loop would come out shorter than its declared length.
  static_assert(kRate * 60 % 126 == 0);
  MusicTrack track(FramesPerBeat(126), 32);
  // Am F C G, twice; the second time with the hook and a running arpeggio.
  const std::array<Bar, 4> bars = {Bar{45, {57, 60, 64, 69}}, Bar{41, {53, 57, 60, 65}},
                                   Bar{48, {55, 60, 64, 67}}, Bar{43, {55, 59, 62, 67}}};
  for (int bar = 0; bar < 8; ++bar) {
    const Bar& b = bars[static_cast<std::size_t>(bar % 4)];
    const double at = 4.0 * bar;
    const bool second = bar >= 4;
    for (int beat = 0; beat < 4; ++beat) {
      track.Kick(at + beat, 1.0f);
      if (beat % 2 == 1) track.Snare(at + beat, 0.55f);
      // The last off-beat of every second bar is an open hat, which leads into the next bar.
      track.Hat(at + beat + 0.5, bar % 2 == 1 && beat == 3, 0.35f);
      if (second) {
        track.Hat(at + beat + 0.25, false, 0.15f);
        track.Hat(at + beat + 0.75, false, 0.15f);
      }
    }
    // Eighth notes jump between the root and its octave: bar 0 alternates 45 and 57, or 110 and
    // 220 Hz.
    for (int e = 0; e < 8; ++e) track.Note(at + 0.5 * e, 0.45, b.bass + (e % 2 ? 12 : 0), I::Bass, 0.5f);
    // Three tones complete the chord, since in these four bars the fourth is the first an octave
    // higher.
    track.Chord(at, 3.9, {b.tones[0], b.tones[1], b.tones[2]}, I::Pad, 0.08f);
    if (!second) {
      for (int beat = 0; beat < 4; ++beat)
        track.Chord(at + beat + 0.5, 0.2, {b.tones[0] + 12, b.tones[1] + 12}, I::Pluck, 0.1f);
    } else {
      // Sixteen steps run this eight-step pattern twice a bar; the entries are indices into
      // `tones`, so they must stay within 0 to 3.
      constexpr std::array<int, 8> kArp = {0, 1, 2, 3, 2, 1, 2, 3};
      for (int s = 0; s < 16; ++s)
        track.Note(at + 0.25 * s, 0.2, b.tones[static_cast<std::size_t>(kArp[s % 8])] + 12, I::Pluck, 0.09f);
    }
  }
  constexpr std::array<MelodyNote, 19> kHook = {{
      {16, 1, 76},   {17, 0.5, 74},   {17.5, 0.5, 72}, {18, 1, 74},   {19, 1, 76},  // over Am
      {20, 1.5, 77}, {21.5, 0.5, 76}, {22, 2, 72},                                  // F
      {24, 0.5, 72}, {24.5, 0.5, 74}, {25, 1, 76},     {26, 1, 79},   {27, 1, 76},  // C
      {28, 1.5, 74}, {29.5, 0.5, 71}, {30, 1, 74},     {31, 0.5, 76}, {31.5, 0.5, 74}, {31.75, 0.2, 72},  // G
  }};
  // Sounding for 90% of the written length leaves a small gap that separates repeated notes. The
  // hook starts at beat 16, the first beat of bar 4, where the arpeggio also enters.
  for (const MelodyNote& m : kHook) track.Note(m.beat, m.beats * 0.9, m.note, I::Lead, 0.16f);
  return track.Finish(kMusicRms, kMusicCeiling);
}

Samples MenuMusic() {
  static_assert(kRate * 60 % 84 == 0);
  MusicTrack track(FramesPerBeat(84), 32);
  // Cmaj7 Am7 Fmaj7 G6, twice; the bell climbs an octave the second time.
  const std::array<Bar, 4> bars = {Bar{48, {60, 64, 67, 71}}, Bar{45, {57, 60, 64, 67}},
                                   Bar{41, {57, 60, 64, 65}}, Bar{43, {55, 59, 62, 64}}};
  constexpr std::array<int, 8> kArp = {0, 1, 2, 3, 2, 1, 2, 1};
  for (int bar = 0; bar < 8; ++bar) {
    const Bar& b = bars[static_cast<std::size_t>(bar % 4)];
    const double at = 4.0 * bar;
    track.Chord(at, 3.6, {b.tones[0], b.tones[1], b.tones[2], b.tones[3]}, I::Pad, 0.12f);
    track.Note(at, 1.8, b.bass, I::SoftBass, 0.4f);
    // Seven semitones above the root, a fifth, answers it on the third beat.
    track.Note(at + 2, 1.8, b.bass + 7, I::SoftBass, 0.3f);
    // Semitones added to the chord tones: one octave for bars 0 to 3, two for bars 4 to 7.
    const int lift = bar >= 4 ? 24 : 12;
    for (int e = 0; e < 8; ++e)
      track.Note(at + 0.5 * e, 0.4,
                 b.tones[static_cast<std::size_t>(kArp[static_cast<std::size_t>(e)])] + lift, I::Bell,
                 e == 0 ? 0.16f : 0.11f);
    track.Kick(at, 0.5f);
    track.Kick(at + 2.5, 0.35f);
    for (int beat = 0; beat < 4; ++beat) track.Hat(at + beat + 0.5, false, 0.12f);
  }
  return track.Finish(kMusicRms, kMusicCeiling);
}

}  // namespace hl::synth
