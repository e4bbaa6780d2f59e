#pragma once
// The race scene's sound player: background music and the race's one-shot sounds, minding the sound and
// music switches. Only the members the race code uses are here; the rest joins with the audio work.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace hl {

class AudioSource;
class GlobalManager;

class AudioManager_GP : public Component {
 public:
  // Set with the scene: the sources, the profile for the sound and music switches, and the clips (the scene
  // builder takes them from the sound bank).
  AudioSource* SFXSource = nullptr;
  AudioSource* MusicSource = nullptr;
  const GlobalManager* Glbl = nullptr;
  AudioClipPtr CoinPickupClip;
  AudioClipPtr FinishClip;
  AudioClipPtr CheckpointClip;
  AudioClipPtr MenuMusicClip;
  // The car's: the start and landing skid on the effects source, the nitro's on a source of its own, whose
  // pitch the double burn raises.
  AudioSource* NitroSFX = nullptr;
  AudioClipPtr StartSkidSound;
  AudioClipPtr NosStartSound;
  AudioClipPtr NOSEndSound;

  void PlayCoinPickup();
  void PlayFinishSound();
  void PlayCheckpointSound();
  void PlayMainMenuMusic();  // after the race has been won or lost
  // The car's one-shots (its effects hub calls them).
  void PlayStartSkidSound();
  void PlayNOSStart(float pitch);
  void PlayNOSEnd();

 private:
  void PlayEffect(const AudioClipPtr& clip);
  void PlayOn(AudioSource* source, const AudioClipPtr& clip, float pitch);
};

}  // namespace hl
