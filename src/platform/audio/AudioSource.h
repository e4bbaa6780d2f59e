#pragma once
// A component that plays clips through the audio system: one main clip (Play, Stop, Pause, UnPause, loop,
// time) and any number of one-shots on top of it that end on their own and never interrupt the main clip.
//
// Volume, pitch and mute apply at once to everything the source is playing, one-shots included (a one-shot
// keeps its own volume scale). Mute keeps the clip running silently (gain 0), so unmuting picks it up where
// it would be. A source stops everything when it is disabled or destroyed; with playOnAwake it starts its
// clip each time it is enabled. Settings may be given before the component wakes up (a builder's fields).
#include <array>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"

namespace hl {

class AudioSystem;

class AudioSource : public Component {
 public:
  static constexpr int kMaxOneShots = 8;  // past this the oldest one-shot gives way to the newest

  bool playOnAwake = true;
  bool ignoreListenerPause = false;
  float spatialBlend = 0.0f;  // kept for the content; the game's sound is not positional

  const AudioClipPtr& clip() const { return mainClip; }
  void SetClip(AudioClipPtr clip);  // stops the main clip if another was playing
  float volume() const { return gainSetting; }
  void SetVolume(float volume);  // 0..1
  float pitch() const { return pitchSetting; }
  void SetPitch(float pitch);  // 0..3
  bool loop() const { return loopSetting; }
  void SetLoop(bool loop);
  bool mute() const { return muted; }
  void SetMute(bool mute);

  void Play();  // the main clip from `time` (0 unless set), restarting it if it was playing
  void Stop();  // the main clip and every one-shot
  void Pause();
  void UnPause();
  bool isPlaying() const;  // the main clip; false while paused
  float time() const;
  void SetTime(float seconds);
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);

  // What the backend plays for this source (tests and tools).
  VoiceId MainVoice() const { return mainVoice; }
  int OneShotCount() const { return oneShotCount; }
  VoiceId OneShotVoice(int index) const { return oneShots[static_cast<std::size_t>(index)].voice; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Called by the audio system.
  void AfterBackendUpdate();
  void RefreshVoices();

 private:
  struct OneShot {
    VoiceId voice = 0;
    float scale = 1.0f;
  };
  bool Held() const;
  float Gain() const { return muted ? 0.0f : gainSetting; }
  void Refresh(VoiceId voice);
  void PushGains();
  void RemoveOneShot(int index);
  bool CanPlay(const char* what) const;

  AudioSystem* system = nullptr;
  AudioBackend* backend = nullptr;
  AudioClipPtr mainClip;
  float gainSetting = 1.0f;
  float pitchSetting = 1.0f;
  bool loopSetting = false;
  bool muted = false;
  VoiceId mainVoice = 0;
  bool mainActive = false;  // started and not yet stopped or ended
  bool userPaused = false;
  float startTime = 0.0f;
  std::array<OneShot, kMaxOneShots> oneShots{};
  int oneShotCount = 0;
};

}  // namespace hl
