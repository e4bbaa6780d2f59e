#pragma once
// The menu's music loop and the interface sounds (button click, panel in and out). One copy lives for the
// whole run: the first one made keeps itself across scene loads and any later copy removes itself. Both
// switches come from the profile; the settings panel asks for them to be read again when the player flips
// one. The menu music plays at the music volume the player stored.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace hl {

class AudioSource;
class GlobalManager;

class GlobalAudioManager : public Component {
 public:
  inline static GlobalAudioManager* Instance = nullptr;

  // Set with the object, before it wakes up.
  GlobalManager* globalManager = nullptr;
  AudioSource* MusicSource = nullptr;
  AudioSource* FxSource = nullptr;
  AudioClipPtr BGMuisc;
  AudioClipPtr BtnClick;
  AudioClipPtr PanelIn;
  AudioClipPtr PanelOut;

  bool isMusicOn = true;
  bool isSoundOn = true;

  void InitializeAudio();
  void UpadateMusicSettings();
  void UpadateSFXSettings();
  void PlayMusic();
  void StopMusic();
  void PlaySound_BtnClick();
  void PlaySound_PanelOut();
  void PlaySound_PanelIn();

  void Awake() override;
  void OnDestroy() override;

 private:
  void PlayFx(const AudioClipPtr& clip);
};

}  // namespace hl
