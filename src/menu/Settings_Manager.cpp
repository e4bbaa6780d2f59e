/*
 * Runs a settings screen whose sound and music volumes move in steps. The plus and minus methods
 * change only the working values (sfx_temp, music_temp), the audio sources and the lit images;
 * saveMusicSfxValue copies them to the saved values and to Prefs. Enabling the object reads Prefs
 * again, so steps that were not saved are lost then. A graphics choice is different: it is stored
 * as soon as it is selected. The one-shot sounds go through PlayOnce, which holds the sound-off
 * check.
 */
#include "menu/Settings_Manager.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "progress/GlobalManager.h"

namespace hl {

namespace {
int StepsOf(float value) {
  // Written as a negated comparison because NaN fails every comparison and must not reach lround.
  if (!(value > 0.0f)) return 0;  // NaN too
  return std::clamp(static_cast<int>(std::lround(value * Settings_Manager::kSteps)), 0,
                    Settings_Manager::kSteps);
}
// The cast keeps the division in floating point; with integers, 7 of 10 steps would give 0.
float ValueOf(int steps) { return static_cast<float>(steps) / Settings_Manager::kSteps; }
}  // namespace

// Moves to the next whole step after rounding: with ten steps, 0.34 counts as 3 and becomes 0.4. A
// value of 1 or more comes back unchanged.
float VolumeStepUp(float value) {
  if (!(value < 1.0f)) return value;
  return ValueOf(std::min(StepsOf(value) + 1, Settings_Manager::kSteps));
}

float VolumeStepDown(float value) {
  // The lowest step and anything below it go straight to silence; the small margin absorbs float
  // error around 0.1. Above it, 0.3 counts as 3 steps and becomes 0.2.
  if (!(value > 0.1f + 1e-4f)) return 0.0f;
  return ValueOf(std::max(StepsOf(value) - 1, 0));
}

// Rounds down, unlike StepsOf: 0.79 lights seven images, while StepsOf counts it as eight steps.
int LitVolumeSteps(float value) {
  if (!(value > 0.0f)) return 0;
  // A stored 0.7 is 0.69999..; the small lift keeps it at seven steps, as the player set it.
  return std::clamp(static_cast<int>(std::floor(value * Settings_Manager::kSteps + 1e-3f)), 0,
                    Settings_Manager::kSteps);
}

void Settings_Manager::WriteDefaultsIfMissing() {
  // The sound key stands for all four: once it exists, none of the defaults is written, and the
  // reads elsewhere supply their own fallback.
  if (Prefs::HasKey(kSfxKey)) return;
  Prefs::SetFloat(kSfxKey, kDefaultSfx);
  Prefs::SetFloat(kMusicKey, kDefaultMusic);
  Prefs::SetInt(kGraphicsKey, kDefaultGraphics);
  Prefs::SetInt(kControlsKey, kDefaultControls);
}

void Settings_Manager::OnEnable() {
  instance = this;
  WriteDefaultsIfMissing();
  SetUpSettings();
}

void Settings_Manager::OnDestroy() {
  // A manager enabled later may have taken over the pointer, and destroying this one must not
  // clear it.
  if (instance == this) instance = nullptr;
}

void Settings_Manager::SetUpSettings() {
  // Stored volumes are limited to 0..1, and working and saved values start equal. This has to come
  // before SetUpMusic and SetUpSFX, which read the working ones.
  sfx_temp = sfxvolume = std::clamp(Prefs::GetFloat(kSfxKey, kDefaultSfx), 0.0f, 1.0f);
  music_temp = musicvolume = std::clamp(Prefs::GetFloat(kMusicKey, kDefaultMusic), 0.0f, 1.0f);
  SetUpMusic();
  SetUpSFX();
  SetUpGraphics();
  SetUpControls();
}

// The first `lit` images get the selected sprite: with 7, indices 0 to 6. Null entries are skipped
// but still count as a position.
void Settings_Manager::LightSteps(std::vector<Image*>& images, int lit) const {
  for (std::size_t i = 0; i < images.size(); ++i)
    if (images[i])
      images[i]->sprite = static_cast<int>(i) < lit ? selected_sound_sprite : unselected_sound_sprite;
}

void Settings_Manager::SetUpMusic() {
  music_volume = LitVolumeSteps(music_temp);
  if (musicSource) musicSource->SetVolume(music_temp);
  LightSteps(musicImages, music_volume);
}

void Settings_Manager::SetUpSFX() {
  sfx_volume = LitVolumeSteps(sfx_temp);
  if (sfxSource) sfxSource->SetVolume(sfx_temp);
  LightSteps(sfxImages, sfx_volume);
}

void Settings_Manager::AddMusic() {
  music_temp = VolumeStepUp(music_temp);
  SetUpMusic();
  PlayBtnClick();
}

void Settings_Manager::minusMusic() {
  music_temp = VolumeStepDown(music_temp);
  SetUpMusic();
  PlayBtnClick();
}

void Settings_Manager::AddSfx() {
  sfx_temp = VolumeStepUp(sfx_temp);
  // Sets the source to the new volume before the click plays.
  SetUpSFX();
  PlayBtnClick();
}

void Settings_Manager::minusSfx() {
  sfx_temp = VolumeStepDown(sfx_temp);
  SetUpSFX();
  PlayBtnClick();
}

void Settings_Manager::saveMusicSfxValue() {
  sfxvolume = sfx_temp;
  musicvolume = music_temp;
  Prefs::SetFloat(kMusicKey, music_temp);
  Prefs::SetFloat(kSfxKey, sfx_temp);
  SetUpMusic();
  SetUpSFX();
}

void Settings_Manager::SetUpGraphics() {
  SelectGraphicsSetting(Prefs::GetInt(kGraphicsKey, kDefaultGraphics));
}

void Settings_Manager::SelectGraphicsSetting(int i) {
  if (graphicsImages.empty()) return;
  // Checked before the row is cleared, so a refused index keeps the old highlight and the stored
  // value.
  if (i < 0 || i >= static_cast<int>(graphicsImages.size())) {
    Debug::LogWarning("Settings_Manager: graphics ", i, " is not one of the ", graphicsImages.size(),
                      " graphics images; the choice is left as it was");
    return;
  }
  for (Image* image : graphicsImages)
    if (image) image->sprite = unselected_graphics_sprite;
  if (Image* chosen = graphicsImages[static_cast<std::size_t>(i)]) chosen->sprite = selected_graphics_sprite;
  Prefs::SetInt(kGraphicsKey, i);
}

void Settings_Manager::SetUpControls() { SelectControls(Prefs::GetInt(kControlsKey, kDefaultControls)); }

void Settings_Manager::SelectControls(int i) {
  if (ControlsImages.empty()) return;
  if (i < 0 || i >= static_cast<int>(ControlsImages.size())) {
    Debug::LogWarning("Settings_Manager: controls ", i, " is not one of the ", ControlsImages.size(),
                      " control images");
    return;
  }
  for (Image* image : ControlsImages)
    if (image) image->color = unselectedColor;
  if (Image* chosen = ControlsImages[static_cast<std::size_t>(i)]) chosen->color = selectedColor;
}

void Settings_Manager::OpenPanal(GameObject* obj) {
  // A panel that is already open is left alone, and only the click is heard. Otherwise the whole
  // list is hidden first and obj shown last, since obj may itself be in that list.
  if (obj && !obj->activeSelf()) {
    for (GameObject* panel : settingPanals)
      if (panel) panel->SetActive(false);
    obj->SetActive(true);
  }
  PlayBtnClick();
}

void Settings_Manager::PrivacyPolicy() {
  if (!privacyPolicyUrl.empty()) Device::OpenURL(privacyPolicyUrl);
}

// A player who turned the sounds off hears none of these either, the nitro hiss in a race included.
void Settings_Manager::PlayOnce(const AudioClipPtr& clip, float volume) {
  if (!sfxSource || !clip) return;
  // Without a global manager the sounds count as switched on.
  if (globalManager && !globalManager->isSoundOn()) return;
  sfxSource->PlayOneShot(clip, volume);
}

void Settings_Manager::PlayBtnClick() { PlayOnce(ButtonClick, sfxvolume); }
void Settings_Manager::PlayAirWrenchSound() { PlayOnce(AirWrench, sfxvolume); }
void Settings_Manager::PlayRewardSound() { PlayOnce(RewardButton, sfxvolume); }
void Settings_Manager::PlayPanalOpenSound() { PlayOnce(PanalOpen, sfxvolume); }
void Settings_Manager::PlayGiftSound() { PlayOnce(Gift, sfxvolume); }
void Settings_Manager::PlayCardmoveSound() { PlayOnce(cardMove, sfxvolume); }
void Settings_Manager::PlayCardFadeSound() { PlayOnce(cardFade, sfxvolume); }
void Settings_Manager::PlayCarunlockSound() { PlayOnce(carUnlock, sfx_temp); }

}  // namespace hl
