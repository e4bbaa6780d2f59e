#pragma once
// The volume-and-preferences controller: music and sound-effect volumes in ten steps, a graphics and a
// control index, all in the key-value preferences, and the interface sounds played at the chosen effect
// volume. The race's nitro zones and the vehicle sounds read what it stores.
//
// Edits of the volumes are live on its own sources and lit on its step images at once, but stored only by
// saveMusicSfxValue, so a player can try a level and walk away without keeping it.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"

namespace hl {

class AudioSource;
class GameObject;
class GlobalManager;
class Image;

class Settings_Manager : public Component {
 public:
  static constexpr const char* kSfxKey = "Sfx";
  static constexpr const char* kMusicKey = "Music";
  static constexpr const char* kGraphicsKey = "Graphics";
  static constexpr const char* kControlsKey = "Controls";
  static constexpr float kDefaultSfx = 1.0f;
  static constexpr float kDefaultMusic = 0.5f;
  static constexpr int kDefaultGraphics = 1;
  static constexpr int kDefaultControls = 1;
  static constexpr int kSteps = 10;

  inline static Settings_Manager* instance = nullptr;

  const GlobalManager* globalManager = nullptr;  // its sound switch mutes the one-shots
  std::vector<Image*> sfxImages;                 // kSteps each
  std::vector<Image*> musicImages;
  std::string selected_sound_sprite;
  std::string unselected_sound_sprite;
  std::vector<Image*> graphicsImages;
  std::string selected_graphics_sprite;
  std::string unselected_graphics_sprite;
  std::vector<Image*> ControlsImages;
  Color selectedColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color unselectedColor{0.5f, 0.5f, 0.5f, 1.0f};
  int music_volume = 0;  // lit steps 0..10
  int sfx_volume = 0;
  float sfxvolume = kDefaultSfx;  // the saved volumes
  float musicvolume = kDefaultMusic;
  int selected_item = 0;
  float music_temp = kDefaultMusic;  // the volumes being edited, 0..1
  float sfx_temp = kDefaultSfx;
  std::vector<GameObject*> settingPanals;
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

  // A fresh installation's four preferences, written together; an installation that has "Sfx" keeps all.
  static void WriteDefaultsIfMissing();

  void SetUpSettings();
  void SetUpMusic();
  void SetUpSFX();
  void SetUpGraphics();
  void SetUpControls();
  void AddMusic();
  void minusMusic();
  void AddSfx();
  void minusSfx();
  void saveMusicSfxValue();
  void SelectGraphicsSetting(int i);
  void SelectControls(int i);
  void OpenPanal(GameObject* obj);
  void PrivacyPolicy();

  void PlayBtnClick();
  void PlayAirWrenchSound();
  void PlayRewardSound();
  void PlayPanalOpenSound();
  void PlayGiftSound();
  void PlayCardmoveSound();
  void PlayCardFadeSound();
  void PlayCarunlockSound();

  // The privacy-policy page (a setting of the scene).
  std::string privacyPolicyUrl;

  void OnEnable() override;
  void OnDestroy() override;

 private:
  void LightSteps(std::vector<Image*>& images, int lit) const;
  void PlayOnce(const AudioClipPtr& clip, float volume);
};

// One volume step up or down on the ten-step scale. Counted in whole steps, so that ten presses from 0 land
// on exactly 1 and a float's rounding never lights one step too few.
float VolumeStepUp(float value);
float VolumeStepDown(float value);
// The lit steps of a volume 0..1.
int LitVolumeSteps(float value);

}  // namespace hl
