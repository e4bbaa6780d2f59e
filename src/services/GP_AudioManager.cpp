/*
 * Every button handler passes its own clip to one shared helper, which plays it through sfxSource.
 */
#include "services/GP_AudioManager.h"

#include "platform/audio/AudioSource.h"

namespace hl {

// A clip or source left unassigned makes the call do nothing, so a partly filled component can
// stay wired to its buttons.
void GP_AudioManager::PlayOnce(const AudioClipPtr& clip) {
  if (sfxSource && clip) sfxSource->PlayOneShot(clip, 1.0f);
}

void GP_AudioManager::PlayBtnClick() { PlayOnce(ButtonClick); }
void GP_AudioManager::PlayAirWrenchSound() { PlayOnce(AirWrench); }
void GP_AudioManager::PlayRewardSound() { PlayOnce(RewardButton); }
void GP_AudioManager::PlayPanalOpenSound() { PlayOnce(PanalOpen); }
void GP_AudioManager::PlayGiftSound() { PlayOnce(Gift); }
void GP_AudioManager::PlayCardmoveSound() { PlayOnce(cardMove); }
void GP_AudioManager::PlayCardFadeSound() { PlayOnce(cardFade); }
void GP_AudioManager::PlayCarunlockSound() { PlayOnce(carUnlock); }

}  // namespace hl
