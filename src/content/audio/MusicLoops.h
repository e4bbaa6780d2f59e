#pragma once
// The game's two music loops, written note by note on MusicTrack. Both play at kMusicRms (about -12 dBFS)
// and never pass kMusicCeiling (see
// the mix budget in EffectSounds.h).
#include "content/audio/SynthLevels.h"

namespace hl::synth {

constexpr float kMusicRms = 0.25f;
constexpr float kMusicCeiling = 0.55f;  // peaks come out near 0.45: heard at half volume, 0.22 of the mix

Samples RaceMusic();  // 8 bars at 126 bpm in A minor: four-on-the-floor drums, driving bass, a hook
Samples MenuMusic();  // 8 bars at 84 bpm in C major: pads, a bell arpeggio, soft drums

}  // namespace hl::synth
