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

  void PlayCoinPickup();
  void PlayFinishSound();
  void PlayCheckpointSound();
  void PlayMainMenuMusic();  // after the race has been won or lost

 private:
  void PlayEffect(const AudioClipPtr& clip);
};

}  // namespace hl
