/*
 * Keeps the sound, music and quality choices in the profile and shows them on the buttons. A
 * toggle updates its buttons, stores the flag, saves, and then tells the audio manager; a quality
 * level must first be accepted by ApplyChosenQuality. InitializeSounds sends the stored choices
 * through these same methods, so applying them at the start also saves the profile. The two ways
 * out run their callbacks through ExitTransition.
 */
#include "menu/Settings.h"

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/device/Device.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Button.h"
#include "progress/GlobalManager.h"
#include "progress/QualityChoice.h"
#include "services/GlobalAudioManager.h"

namespace hl {

const int Settings::InAnim = AnimationHash(Settings::kInClip);
const int Settings::OutAnim = AnimationHash(Settings::kOutClip);

// Hashes the clip names again instead of reading InAnim and OutAnim, so a panel constructed during
// static initialization does not depend on those two being set already.
Settings::Settings() : Menu(MenuPanels::Settings, AnimationHash(kInClip), AnimationHash(kOutClip)) {}

std::string StorePageUrl(const std::string& storeDetailsUrl, const std::string& packageId) {
  return storeDetailsUrl + "?id=" + packageId;
}

void Settings::Initialize() {
  Menu::Initialize();
  InitializeUI();
}

// The flag greys out the button of the current choice: with true, "on" cannot be pressed and "off"
// can.
void Settings::ShowPair(Button* on, Button* off, bool flag) {
  if (on) on->SetInteractable(!flag);
  if (off) off->SetInteractable(flag);
}

void Settings::InitializeUI() {
  if (!GM) return;
  ShowPair(SoundOn, SoundOff, GM->playerData.isSoundOn);
  ShowPair(MusicOn, MusicOff, GM->playerData.isMusicOn);
  ShowQuality(static_cast<int>(GM->playerData.quality));
}

void Settings::ShowQuality(int index) {
  for (Button* button : qualityBtns)
    if (button) button->SetInteractable(true);
  // An index without a button leaves the whole row pressable and the tick where it was.
  if (index < 0 || index >= static_cast<int>(qualityBtns.size())) return;
  Button* chosen = qualityBtns[static_cast<std::size_t>(index)];
  if (!chosen) return;
  chosen->SetInteractable(false);
  if (TickImg) TickImg->SetParent(&chosen->transform(), false);
}

void Settings::SaveProfile() {
  if (GM) GM->SaveIntoJson();
}

void Settings::ToggleSound(bool flag) {
  ShowPair(SoundOn, SoundOff, flag);
  if (GM) GM->playerData.isSoundOn = flag;
  SaveProfile();
  // The call carries no flag, so the new value is put in the profile before it.
  if (GlobalAudioManager::Instance) GlobalAudioManager::Instance->UpadateSFXSettings();
}

void Settings::ToggleMusic(bool flag) {
  ShowPair(MusicOn, MusicOff, flag);
  if (GM) GM->playerData.isMusicOn = flag;
  SaveProfile();
  if (GlobalAudioManager::Instance) GlobalAudioManager::Instance->UpadateMusicSettings();
}

void Settings::SetGraphicsQuality(int index) {
  // The range test comes first, so ApplyChosenQuality is never asked for a level that has no
  // button. With three buttons, index 3 stops here, and neither the row nor the saved profile
  // changes.
  if (index < 0 || index >= static_cast<int>(qualityBtns.size()) || !ApplyChosenQuality(GM, index)) {
    Debug::LogWarning("Settings: quality ", index, " is not one of the ", qualityBtns.size(),
                      " quality buttons; the choice is left as it was");
    return;
  }
  ShowQuality(index);
  SaveProfile();
}

void Settings::InitializeSounds() {
  if (!GM) {
    Debug::LogWarning("Settings: no profile; the sound, music and quality choices are not applied");
    return;
  }
  ToggleSound(GM->playerData.isSoundOn);
  ToggleMusic(GM->playerData.isMusicOn);
  SetGraphicsQuality(static_cast<int>(GM->playerData.quality));
}

void Settings::PrivacyPolicy() {
  if (!privacyPolicyUrl.empty()) Device::OpenURL(privacyPolicyUrl);
}

void Settings::RateUs() {
  if (!storeDetailsUrl.empty()) Device::OpenURL(StorePageUrl(storeDetailsUrl, Device::PackageId()));
}

void Settings::BackToHome() {
  ExitTransition(&Settings::BackToHome, [this] {
    // Calling an empty std::function throws, hence the test.
    if (OpenHome) OpenHome();
  });
}

void Settings::OpenShopFromSettings() {
  ExitTransition(&Settings::OpenShopFromSettings, [this] {
    if (OpenShop) OpenShop();
  });
}

}  // namespace hl
