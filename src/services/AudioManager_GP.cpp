// The race scene's minimal sound player: the race's one-shots and the menu music through its two sources,
// minding the profile's sound and music switches. The audio work completes it (race music, volumes).
#include "services/AudioManager_GP.h"

#include "platform/audio/AudioSource.h"
#include "progress/GlobalManager.h"

namespace hl {

namespace {
constexpr float kStartSkidPitch = 1.5f;
}  // namespace

void AudioManager_GP::PlayOn(AudioSource* source, const AudioClipPtr& clip, float pitch) {
  if (!source || !clip) return;
  if (Glbl && !Glbl->isSoundOn()) return;
  source->SetPitch(pitch);
  source->PlayOneShot(clip);
}

void AudioManager_GP::PlayEffect(const AudioClipPtr& clip) { PlayOn(SFXSource, clip, 1.0f); }

void AudioManager_GP::PlayCoinPickup() { PlayEffect(CoinPickupClip); }
void AudioManager_GP::PlayFinishSound() { PlayEffect(FinishClip); }
void AudioManager_GP::PlayCheckpointSound() { PlayEffect(CheckpointClip); }

void AudioManager_GP::PlayStartSkidSound() { PlayOn(SFXSource, StartSkidSound, kStartSkidPitch); }
void AudioManager_GP::PlayNOSStart(float pitch) { PlayOn(NitroSFX, NosStartSound, pitch); }
void AudioManager_GP::PlayNOSEnd() { PlayOn(NitroSFX, NOSEndSound, 1.0f); }

void AudioManager_GP::PlayMainMenuMusic() {
  if (!MusicSource || !MenuMusicClip) return;
  if (Glbl && !Glbl->isMusicOn()) return;
  MusicSource->SetClip(MenuMusicClip);
  MusicSource->SetLoop(true);
  MusicSource->Play();
}

}  // namespace hl
