#pragma once
// The main menu's settings panel: sound and music on or off, one of three graphics levels, the privacy
// policy and the store page to rate the game; it leads back home or on to the shop. The choices live in the
// profile and are saved at once; each takes effect at once too: a switched-off sound or music stops what is
// playing, and a graphics level is what the game renders with from then on.
//
// Of each on/off pair the chosen one is the button that cannot be pressed; the same for the quality row,
// where a tick marks the chosen level.
#include <functional>
#include <string>
#include <vector>

#include "menu/Menu.h"

namespace hl {

class Button;
class GlobalManager;
class Transform;

class Settings : public Menu {
 public:
  static const int InAnim;   // "SettingsIn"
  static const int OutAnim;  // "SettingsOut"
  static constexpr const char* kInClip = "SettingsIn";
  static constexpr const char* kOutClip = "SettingsOut";

  Settings();

  GlobalManager* GM = nullptr;
  Button* SoundOn = nullptr;
  Button* SoundOff = nullptr;
  Button* MusicOn = nullptr;
  Button* MusicOff = nullptr;
  std::vector<Button*> qualityBtns;  // index = quality level
  Transform* TickImg = nullptr;
  Button* TiltBtn = nullptr;  // not driven: the steering scheme is not offered
  Button* ArrowsBtn = nullptr;

  // The links (settings of the scene): the privacy-policy page and the store's app-details address, to
  // which "?id=<this game's package id>" is added.
  std::string privacyPolicyUrl;
  std::string storeDetailsUrl;

  // Where the panel leads, set by the menu scene to its controller's OpenHome and OpenShopAfterTransition.
  std::function<void()> OpenHome;
  std::function<void()> OpenShop;

  void Initialize() override;
  void InitializeUI();
  void InitializeSounds();
  void ToggleSound(bool flag);
  void ToggleMusic(bool flag);
  void SetGraphicsQuality(int index);
  void SetControls(int index) { (void)index; }
  void PrivacyPolicy();
  void RateUs();
  void BackToHome();
  void OpenShopFromSettings();

 private:
  void ShowPair(Button* on, Button* off, bool flag);
  void ShowQuality(int index);
  void SaveProfile();
};

// The store's page of a package: `storeDetailsUrl` + "?id=" + the package id.
std::string StorePageUrl(const std::string& storeDetailsUrl, const std::string& packageId);

}  // namespace hl
