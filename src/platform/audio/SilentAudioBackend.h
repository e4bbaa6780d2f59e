#pragma once
// The backend of headless runs and tests: keeps every voice's exact state and plays nothing. Playing voices
// advance by the real frame time times their pitch; a non-looping one stops at its clip's end, a looping
// one wraps; paused ones hold. Tests read what is playing through Find and the counters.
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace hl {

class SilentAudioBackend : public AudioBackend {
 public:
  struct Voice {
    AudioClipPtr clip;
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    VoiceState state = VoiceState::Stopped;
    double position = 0.0;  // seconds into the clip
  };

  VoiceId CreateVoice() override;
  void DestroyVoice(VoiceId voice) override;
  void SetClip(VoiceId voice, AudioClipPtr clip) override;
  void SetGain(VoiceId voice, float gain) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetLoop(VoiceId voice, bool loop) override;
  void SetPosition(VoiceId voice, float seconds) override;
  void Play(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  VoiceState State(VoiceId voice) const override;
  float Position(VoiceId voice) const override;
  void SetMasterGain(float gain) override { master = gain; }
  void Update(float realDeltaSeconds) override;

  const Voice* Find(VoiceId voice) const;
  float MasterGain() const { return master; }
  int VoiceCount() const;
  int PlayingCount() const;

 private:
  struct Slot {
    Voice voice;
    bool used = false;
  };
  Voice* Get(VoiceId voice);

  std::vector<Slot> slots;
  std::vector<VoiceId> freeIds;
  float master = 1.0f;
};

}  // namespace hl
