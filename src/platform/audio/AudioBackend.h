#pragma once
// What a sound output must offer the audio system: voices (one per playing sound) with a clip, a gain, a
// pitch and a loop switch, played, paused and stopped, and asked for their state and position. It maps
// one to one onto OpenAL sources and buffers; SilentAudioBackend keeps the same state with no sound for
// headless runs and tests.
//
// Semantics every backend keeps:
//   - Play on a stopped voice starts at its position (0 unless SetPosition moved it), on a paused voice
//     resumes, on a playing voice restarts from 0. A voice with no clip stays stopped.
//   - Stop, SetClip and a non-looping voice reaching its clip's end leave it stopped at position 0.
//   - Pitch scales the playback rate; gain multiplies the samples; the master gain multiplies every voice.
//   - Update is called once a frame, on the main thread, with the real frame time.
// Calls with an unknown or destroyed voice id are ignored.
#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace hl {

using VoiceId = std::uint32_t;  // 0 is no voice
enum class VoiceState { Stopped, Playing, Paused };

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual VoiceId CreateVoice() = 0;
  virtual void DestroyVoice(VoiceId voice) = 0;

  virtual void SetClip(VoiceId voice, AudioClipPtr clip) = 0;
  virtual void SetGain(VoiceId voice, float gain) = 0;
  virtual void SetPitch(VoiceId voice, float pitch) = 0;
  virtual void SetLoop(VoiceId voice, bool loop) = 0;
  virtual void SetPosition(VoiceId voice, float seconds) = 0;

  virtual void Play(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Stop(VoiceId voice) = 0;

  virtual VoiceState State(VoiceId voice) const = 0;
  virtual float Position(VoiceId voice) const = 0;

  virtual void SetMasterGain(float gain) = 0;
  virtual void Update(float realDeltaSeconds) = 0;
};

}  // namespace hl
