#include "services/GlobalAudioManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "progress/GlobalManager.h"
#include "services/MusicVolume.h"

namespace hl {

void GlobalAudioManager::Awake() {
  if (Instance && Instance != this) {
    // Each menu load brings a copy; it goes at the end of the frame. The profile is read again as the menu
    // appears, but the copy starts no music of its own over the one that is kept.
    Destroy(gameObject());
    if (globalManager) globalManager->GetFromJson();
    return;
  }
  Instance = this;
  DontDestroyOnLoad(gameObject());
  if (globalManager)
    globalManager->GetFromJson();
  else
    Debug::LogWarning("GlobalAudioManager on '", gameObject()->name,
                      "' has no profile; music and sounds stay on");
  InitializeAudio();
}

void GlobalAudioManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void GlobalAudioManager::InitializeAudio() {
  if (globalManager) {
    isMusicOn = globalManager->isMusicOn();
    isSoundOn = globalManager->isSoundOn();
  }
  if (MusicSource) {
    MusicSource->SetClip(BGMuisc);
    MusicSource->SetLoop(true);
  }
  PlayMusic();
}

void GlobalAudioManager::UpadateMusicSettings() {
  if (globalManager) isMusicOn = globalManager->isMusicOn();
  if (isMusicOn)
    PlayMusic();
  else
    StopMusic();
}

// Switched off, a sound already under way stops with the switch rather than playing out.
void GlobalAudioManager::UpadateSFXSettings() {
  if (globalManager) isSoundOn = globalManager->isSoundOn();
  if (!isSoundOn && FxSource) FxSource->Stop();
}

void GlobalAudioManager::PlayMusic() {
  if (!isMusicOn || !MusicSource) return;
  MusicSource->SetVolume(StoredMusicVolume());
  // The settings panel re-applies the switch on every menu load; a loop already going keeps its place.
  if (!MusicSource->isPlaying()) MusicSource->Play();
}

void GlobalAudioManager::StopMusic() {
  if (MusicSource) MusicSource->Stop();
}

void GlobalAudioManager::PlayFx(const AudioClipPtr& clip) {
  if (!isSoundOn || !FxSource || !clip) return;
  FxSource->SetClip(clip);
  FxSource->Play();
}

void GlobalAudioManager::PlaySound_BtnClick() { PlayFx(BtnClick); }
void GlobalAudioManager::PlaySound_PanelOut() { PlayFx(PanelOut); }
void GlobalAudioManager::PlaySound_PanelIn() { PlayFx(PanelIn); }

}  // namespace hl
