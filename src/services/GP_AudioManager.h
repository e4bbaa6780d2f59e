#pragma once
// A plain player of interface clips for buttons: each call plays its clip once at full volume. It does not
// look at the profile's sound switch.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace hl {

class AudioSource;

class GP_AudioManager : public Component {
 public:
  AudioSource* musicSource = nullptr;
  AudioSource* sfxSource = nullptr;
  AudioClipPtr ButtonClick;
  AudioClipPtr AirWrench;
  AudioClipPtr RewardButton;
  AudioClipPtr PanalOpen;
  AudioClipPtr Gift;
  AudioClipPtr cardMove;
  AudioClipPtr cardFade;
  AudioClipPtr checkpoint;
  AudioClipPtr carUnlock;

  void PlayBtnClick();
  void PlayAirWrenchSound();
  void PlayRewardSound();
  void PlayPanalOpenSound();
  void PlayGiftSound();
  void PlayCardmoveSound();
  void PlayCardFadeSound();
  void PlayCarunlockSound();

 private:
  void PlayOnce(const AudioClipPtr& clip);
};

}  // namespace hl
