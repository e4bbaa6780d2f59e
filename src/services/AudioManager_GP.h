#pragma once
// The race scene's sound player: a race music loop picked at random, the result-screen music after the race,
// and the race's one-shots (check point, finish, coin, start skid, nitro on and off, engine revs).
//
// The sound and music switches are copied from the profile when the race starts; the pause screen may set
// them directly, and a later change of the profile's own switch is followed as well. Music switches start and
// stop the music; the sound switch only gates one-shots yet to come. While the race is paused (the race
// controller's onDidPause) the music is held where it is and picks up again on resume.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace hl {

class AudioSource;
class GameManager;
class GlobalManager;

class AudioManager_GP : public Component {
 public:
  // Clips and sources, set with the scene (AssignGameClips fills the clips from the sound bank).
  std::vector<AudioClipPtr> Musics;  // race music; one is picked per race
  AudioClipPtr MainMenuMusic;        // from the end of the race until the scene is left
  AudioSource* BG_Music = nullptr;
  AudioSource* SFX = nullptr;
  AudioSource* NitroSFX = nullptr;
  AudioClipPtr CheckPoint;
  AudioClipPtr FinishLine;
  AudioClipPtr StartSkidSound;
  AudioClipPtr NosStartSound;
  AudioClipPtr NOSEndSound;
  AudioClipPtr MixRevsSound;
  AudioClipPtr CoinPickup;

  float MusicVol = 0.5f;  // the music volume last applied
  bool isSoundEnabled = true;
  bool isMusicEnabled = true;

  // The profile the switches come from; taken from the race controller at start when not set.
  const GlobalManager* Glbl = nullptr;

  // The names the race code first knew these members by; they are the same members.
  AudioSource*& SFXSource = SFX;
  AudioSource*& MusicSource = BG_Music;
  AudioClipPtr& CoinPickupClip = CoinPickup;
  AudioClipPtr& FinishClip = FinishLine;
  AudioClipPtr& CheckpointClip = CheckPoint;
  AudioClipPtr& MenuMusicClip = MainMenuMusic;

  void PlayMusic();
  void StopMusic();
  void PlayMainMenuMusic();  // after the race has been won or lost
  void PlayCheckpointSound();
  void PlayFinishSound();
  void PlayCoinPickup();
  void PlayStartSkidSound();
  void PlayNOSStart(float pitch);
  void PlayNOSEnd();
  void PlayMixRevSound();
  void ToggleMusic(bool flag);
  void ToggleSound(bool flag);

  // Subscriber of GameManager::onDidPause: true holds the music, false lets it go on.
  void OnDidPause(bool paused);

  void Start() override;
  void OnDestroy() override;

 private:
  void FollowProfile();
  bool SoundOn();
  bool MusicOn();
  void PlayEffect(AudioSource* source, float pitch, const AudioClipPtr& clip);
  void StartMusicSource();

  Ref<GameManager> pauseSource;
  bool profileSeen = false;
  bool seenSound = true;
  bool seenMusic = true;
  bool paused = false;
  bool heldByPause = false;  // the music was running when the pause came
};

}  // namespace hl
