/*
 * Keeps the playback intent of one source and drives its backend voices to match. Awake creates
 * the main voice and pushes the settings given so far; each one-shot gets a voice of its own,
 * destroyed when it ends. Play, the pause calls and the listener's pause all pass through Refresh,
 * which compares what should sound with the voice's state. After each backend update the audio
 * system calls AfterBackendUpdate to retire what has ended.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace hl {

void AudioSource::Awake() {
  system = &AudioSystem::Require();
  backend = &system->Backend();
  system->AddSource(this);
  mainVoice = backend->CreateVoice();
  backend->SetClip(mainVoice, mainClip);
  backend->SetGain(mainVoice, Gain());
  backend->SetPitch(mainVoice, pitchSetting);
  backend->SetLoop(mainVoice, loopSetting);
}

void AudioSource::OnEnable() {
  if (playOnAwake && mainClip) Play();
}

void AudioSource::OnDisable() { Stop(); }

// No system means Awake never ran, so there is no voice or registration to undo. Stop has to come
// first, while the backend pointer is still set.
void AudioSource::OnDestroy() {
  if (!system) return;
  Stop();
  backend->DestroyVoice(mainVoice);
  mainVoice = 0;
  system->RemoveSource(this);
  system = nullptr;
  backend = nullptr;
}

// Giving the same clip again changes nothing and lets it play on. A different one also drops a
// start time set for the old clip.
void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == mainClip) return;
  mainClip = std::move(clip);
  mainActive = false;
  startTime = 0.0f;
  if (backend) backend->SetClip(mainVoice, mainClip);
}

void AudioSource::SetVolume(float volume) {
  gainSetting = std::clamp(volume, 0.0f, 1.0f);
  PushGains();
}

void AudioSource::SetMute(bool mute) {
  muted = mute;
  PushGains();
}

void AudioSource::SetPitch(float pitch) {
  pitchSetting = std::clamp(pitch, 0.0f, 3.0f);
  if (!backend) return;
  backend->SetPitch(mainVoice, pitchSetting);
  for (int i = 0; i < oneShotCount; ++i) backend->SetPitch(oneShots[i].voice, pitchSetting);
}

void AudioSource::SetLoop(bool loop) {
  loopSetting = loop;
  if (backend) backend->SetLoop(mainVoice, loop);
}

void AudioSource::PushGains() {
  if (!backend) return;
  backend->SetGain(mainVoice, Gain());
  for (int i = 0; i < oneShotCount; ++i) backend->SetGain(oneShots[i].voice, Gain() * oneShots[i].scale);
}

bool AudioSource::CanPlay(const char* what) const {
  if (backend && isActiveAndEnabled()) return true;
  Debug::LogWarning(what, " on the disabled audio source of '", gameObject() ? gameObject()->name : "?",
                    "' plays nothing");
  return false;
}

// Stopping first makes a running voice start over, since Refresh leaves a playing voice alone. The
// start time is used once, so the next Play begins at 0. During a listener pause the voice stays
// stopped at that position until RefreshVoices starts it.
void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  backend->Stop(mainVoice);
  mainActive = mainClip != nullptr;
  if (!mainActive) return;
  backend->SetPosition(mainVoice, startTime);
  startTime = 0.0f;
  userPaused = false;
  RefreshVoices();
}

void AudioSource::Stop() {
  userPaused = false;
  mainActive = false;
  startTime = 0.0f;
  if (!backend) return;
  backend->Stop(mainVoice);
  while (oneShotCount > 0) RemoveOneShot(oneShotCount - 1);
}

void AudioSource::Pause() {
  userPaused = true;
  RefreshVoices();
}

void AudioSource::UnPause() {
  userPaused = false;
  RefreshVoices();
}

// A listener pause still counts as playing, while the source's own Pause does not.
bool AudioSource::isPlaying() const {
  if (!backend || !mainActive || userPaused) return false;
  return Held() || backend->State(mainVoice) == VoiceState::Playing;
}

float AudioSource::time() const {
  if (!backend || !mainActive) return startTime;
  return backend->Position(mainVoice);
}

// With the main clip active this moves the voice; otherwise the time waits for the next Play. For
// a 2 second clip, 5 becomes 2; with no clip it is 0.
void AudioSource::SetTime(float seconds) {
  float len = mainClip ? mainClip->length() : 0.0f;
  float t = std::clamp(seconds, 0.0f, len);
  if (backend && mainActive)
    backend->SetPosition(mainVoice, t);
  else
    startTime = t;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!clip) {
    Debug::LogWarning("PlayOneShot on '", gameObject()->name, "' was given no clip");
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  // One-shots are stored oldest first, so index 0 is the one to give up.
  if (oneShotCount == kMaxOneShots) RemoveOneShot(0);
  OneShot& shot = oneShots[static_cast<std::size_t>(oneShotCount++)];
  shot.voice = backend->CreateVoice();
  shot.scale = std::max(0.0f, volumeScale);
  backend->SetClip(shot.voice, clip);
  backend->SetGain(shot.voice, Gain() * shot.scale);
  backend->SetPitch(shot.voice, pitchSetting);
  backend->SetLoop(shot.voice, false);
  Refresh(shot.voice);
}

// Shifts later entries down to keep them in order of age.
void AudioSource::RemoveOneShot(int index) {
  backend->DestroyVoice(oneShots[static_cast<std::size_t>(index)].voice);
  for (int i = index; i + 1 < oneShotCount; ++i) oneShots[i] = oneShots[i + 1];
  oneShots[static_cast<std::size_t>(--oneShotCount)] = OneShot{};
}

bool AudioSource::Held() const { return system && system->ListenerPaused() && !ignoreListenerPause; }

// A voice already playing must not get Play again, because the backend would restart it from 0.
void AudioSource::Refresh(VoiceId voice) {
  const bool hold = userPaused || Held();
  const VoiceState state = backend->State(voice);
  if (hold && state == VoiceState::Playing)
    backend->Pause(voice);
  else if (!hold && state != VoiceState::Playing)
    backend->Play(voice);
}

void AudioSource::RefreshVoices() {
  if (!backend) return;
  if (mainActive) Refresh(mainVoice);
  for (int i = 0; i < oneShotCount; ++i) Refresh(oneShots[i].voice);
}

// A voice started during a hold is still Stopped in the backend; without this early return it
// would be taken for finished and never heard.
void AudioSource::AfterBackendUpdate() {
  // Only a voice that was left running can have ended; held ones are paused in the backend.
  if (userPaused || Held()) return;
  if (mainActive && backend->State(mainVoice) == VoiceState::Stopped) mainActive = false;
  // Runs backwards because a removal shifts later entries down, and a forward loop would skip one.
  for (int i = oneShotCount - 1; i >= 0; --i)
    if (backend->State(oneShots[i].voice) == VoiceState::Stopped) RemoveOneShot(i);
}

}  // namespace hl
