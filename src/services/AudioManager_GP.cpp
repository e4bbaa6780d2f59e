#include "services/AudioManager_GP.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "progress/GlobalManager.h"
#include "race/GameManager.h"
#include "services/MusicVolume.h"

namespace hl {

void AudioManager_GP::Start() {
  GameManager* gm = GameManager::Instance;
  if (!Glbl && gm) Glbl = gm->globalManager;
  if (gm) {
    pauseSource.Reset(gm);
    gm->onDidPause.Add(this, &AudioManager_GP::OnDidPause);
  }
  profileSeen = false;
  FollowProfile();

  if (Musics.empty()) {
    Debug::LogError("AudioManager_GP on '", gameObject()->name, "': Musics holds no race music");
  } else if (BG_Music) {
    BG_Music->SetClip(Musics[static_cast<std::size_t>(Random::Range(0, static_cast<int>(Musics.size())))]);
  }
  PlayMusic();
  PlayMixRevSound();
}

void AudioManager_GP::OnDestroy() {
  if (GameManager* gm = pauseSource.Get()) gm->onDidPause.Remove(this, &AudioManager_GP::OnDidPause);
  pauseSource.Reset();
}

// The pause screen writes the race's switches before it writes the profile, so a switch is taken from the
// profile only when the profile's own value has changed since it was last seen.
void AudioManager_GP::FollowProfile() {
  if (!Glbl) return;
  if (!profileSeen || Glbl->isSoundOn() != seenSound) isSoundEnabled = seenSound = Glbl->isSoundOn();
  if (!profileSeen || Glbl->isMusicOn() != seenMusic) isMusicEnabled = seenMusic = Glbl->isMusicOn();
  profileSeen = true;
}

bool AudioManager_GP::SoundOn() {
  FollowProfile();
  return isSoundEnabled;
}

bool AudioManager_GP::MusicOn() {
  FollowProfile();
  return isMusicEnabled;
}

// Starts the music source from the top, held at once if the race is paused so that it waits for the resume.
void AudioManager_GP::StartMusicSource() {
  BG_Music->SetLoop(true);
  BG_Music->Play();
  heldByPause = paused;
  if (paused) BG_Music->Pause();
}

void AudioManager_GP::PlayMusic() {
  if (!MusicOn() || !BG_Music) return;
  MusicVol = StoredMusicVolume();
  BG_Music->SetVolume(MusicVol);
  // Opening the pause screen re-applies the music switch; music that is already going keeps its place.
  if (BG_Music->isPlaying() || heldByPause) return;
  StartMusicSource();
}

void AudioManager_GP::StopMusic() {
  heldByPause = false;
  if (BG_Music) BG_Music->Stop();
}

void AudioManager_GP::PlayMainMenuMusic() {
  if (!MusicOn() || !BG_Music || !MainMenuMusic) return;
  BG_Music->SetClip(MainMenuMusic);
  StartMusicSource();
}

void AudioManager_GP::PlayEffect(AudioSource* source, float pitch, const AudioClipPtr& clip) {
  if (!SoundOn() || !source || !clip) return;
  source->SetPitch(pitch);
  source->PlayOneShot(clip);
}

void AudioManager_GP::PlayCheckpointSound() { PlayEffect(SFX, 1.0f, CheckPoint); }
void AudioManager_GP::PlayFinishSound() { PlayEffect(SFX, 1.0f, FinishLine); }
void AudioManager_GP::PlayCoinPickup() { PlayEffect(SFX, 1.0f, CoinPickup); }
void AudioManager_GP::PlayStartSkidSound() { PlayEffect(SFX, 1.5f, StartSkidSound); }
void AudioManager_GP::PlayNOSStart(float pitch) { PlayEffect(NitroSFX, pitch, NosStartSound); }
void AudioManager_GP::PlayNOSEnd() { PlayEffect(NitroSFX, 1.0f, NOSEndSound); }
void AudioManager_GP::PlayMixRevSound() { PlayEffect(NitroSFX, 1.0f, MixRevsSound); }

void AudioManager_GP::ToggleMusic(bool flag) {
  FollowProfile();
  isMusicEnabled = flag;
  if (flag)
    PlayMusic();
  else
    StopMusic();
}

void AudioManager_GP::ToggleSound(bool flag) {
  FollowProfile();
  isSoundEnabled = flag;
}

void AudioManager_GP::OnDidPause(bool pausedNow) {
  paused = pausedNow;
  if (!BG_Music) return;
  if (pausedNow) {
    if (BG_Music->isPlaying()) {
      BG_Music->Pause();
      heldByPause = true;
    }
  } else if (heldByPause) {
    heldByPause = false;
    BG_Music->UnPause();
  }
}

}  // namespace hl
