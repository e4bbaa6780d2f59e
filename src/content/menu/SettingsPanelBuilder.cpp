/*
 * Builds the settings screen from two controllers on one canvas: Settings runs the switches, the
 * graphics levels and the bottom buttons, while Settings_Manager runs the volume rows. The helpers
 * create a row each and write the new widgets straight into the controller's fields, so the
 * controller must exist before its row is built. The menu data supplies the addresses. The ways
 * out, OpenHome and OpenShop, are not set here but by PlaceMenuRewardScreens.
 */
#include "content/menu/SettingsPanelBuilder.h"

#include <functional>
#include <string>

#include "content/RaceScreensLook.h"
#include "content/audio/GameAudio.h"
#include "content/menu/MenuData.h"
#include "content/menu/MenuScreenOrder.h"
#include "content/ui/GameSprites.h"
#include "menu/Settings.h"
#include "menu/Settings_Manager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/GlobalAudioManager.h"

namespace hl {

using namespace screens;

namespace {

constexpr float kWidth = 1100.0f;
// Moved down by kBelowBanner, a plate of this height spans y -310 to 190, inside the shell's safe
// range of -320 to 210.
constexpr float kHeight = 500.0f;
constexpr float kBelowBanner = -60.0f;  // the plate's top stays under the small banner and its label
// Leaves 6 units between lights. From x 281 the tenth light is centred on 281 + 9 * 18 = 443 and
// ends at 449, before the plus button centred on 500.
constexpr float kStepPitch = 18.0f;
constexpr float kStepWidth = 12.0f;
constexpr const char* kLit = "circle";
constexpr const char* kDark = "ring";

// Only registers the action under its owner; unlike menu_look::OnPress it plays no click sound.
void OnClick(Button* button, Object* owner, std::function<void()> action) {
  button->onClick.Add(owner, std::move(action));
}

// The two buttons are returned through references to the panel's own pointer fields. One member
// function serves both: ON calls it with true and OFF with false, so each button sets a fixed
// state and pressing it twice does not flip back.
void BuildSwitch(Transform& panel, float y, const char* caption, const char* onIcon, Button*& on,
                 Button*& off, Settings& settings, void (Settings::*toggle)(bool)) {
  MakeLabel(std::string(caption) + "Caption", panel, At(-450.0f, y, 150.0f, kTouch), caption, 28, kMuted,
            true, TextAnchor::MiddleLeft);
  on = MakeIconButton(std::string(caption) + "On", panel, At(-300.0f, y, 140.0f, kTouch), "ON", onIcon,
                      kAccent);
  off = MakeIconButton(std::string(caption) + "Off", panel, At(-150.0f, y, 140.0f, kTouch), "OFF",
                       sprite::kSoundOff, kAccent);
  for (Button* b : {on, off}) StyleAsOption(*b);
  OnClick(on, &settings, [s = &settings, toggle] { (s->*toggle)(true); });
  OnClick(off, &settings, [s = &settings, toggle] { (s->*toggle)(false); });
}

// The button's index is the value given to SetGraphicsQuality, 0 for LOW to 2 for HIGH, so the
// names and qualityBtns must stay in that order. The buttons stand at x -300, -185 and -70, with 7
// units between them.
void BuildQuality(Transform& panel, float y, Settings& settings) {
  MakeLabel("QualityCaption", panel, At(-450.0f, y, 150.0f, kTouch), "GRAPHICS", 28, kMuted, true,
            TextAnchor::MiddleLeft);
  const char* names[] = {"LOW", "MED", "HIGH"};
  for (int i = 0; i < 3; ++i) {
    Button* b = MakeIconButton(std::string("Quality") + names[i], panel,
                               At(-300.0f + 115.0f * static_cast<float>(i), y, 108.0f, kTouch), names[i],
                               nullptr, kAccent, 24);
    StyleAsOption(*b);
    OnClick(b, &settings, [s = &settings, i] { s->SetGraphicsQuality(i); });
    settings.qualityBtns.push_back(b);
  }
  // Made after the loop because it is a child of the middle button: the tick starts on the top
  // right corner of MED until something moves it.
  Image* tick =
      MakeIcon("TickImg", settings.qualityBtns[1]->transform(),
               ui::Place{{1.0f, 1.0f}, {-4.0f, -4.0f}, {32.0f, 32.0f}, {0.5f, 0.5f}}, sprite::kCheck, kGo);
  settings.TickImg = &tick->transform();
}

// A volume row: caption, minus, the ten step lights, plus.
void BuildVolumeRow(Transform& panel, float y, const char* caption, std::vector<Image*>& steps,
                    Settings_Manager& volume, void (Settings_Manager::*minus)(),
                    void (Settings_Manager::*plus)()) {
  // The object names contain "Volume" because the music switch on the same panel already has a
  // "MUSICCaption".
  MakeLabel(std::string(caption) + "VolumeCaption", panel, At(90.0f, y, 140.0f, kTouch), caption, 26, kMuted,
            true, TextAnchor::MiddleLeft);
  Button* down = MakeIconButton(std::string(caption) + "Minus", panel, At(215.0f, y, kTouch, kTouch), "-",
                                nullptr, kNeutral, 40);
  OnClick(down, &volume, [v = &volume, minus] { (v->*minus)(); });
  // The lights are appended from left to right, so index 0 is the lowest step, and all start with
  // the dark sprite. The loop takes its count from the controller, but the plus button's place is
  // fixed, so more steps would also need a smaller pitch.
  for (int i = 0; i < Settings_Manager::kSteps; ++i) {
    const float x = 281.0f + kStepPitch * static_cast<float>(i);
    steps.push_back(MakeIcon(std::string(caption) + "Step" + std::to_string(i + 1), panel,
                             At(x, y, kStepWidth, 36.0f), kDark, kWin));
  }
  Button* up = MakeIconButton(std::string(caption) + "Plus", panel, At(500.0f, y, kTouch, kTouch), "+",
                              nullptr, kNeutral, 40);
  OnClick(up, &volume, [v = &volume, plus] { (v->*plus)(); });
}

}  // namespace

// The global manager is kept by address in the Settings component, so it must outlive the panel;
// the addresses in `menu` are read only during the build.
SettingsPanel BuildSettingsPanel(GlobalManager& global, const MenuData& menu, GlobalAudioManager* audio) {
  ScreenRoot root = MakeScreen("Settings", MenuScreenOrder::kPanel, {kWidth, kHeight});
  root.panel->anchoredPosition.y = kBelowBanner;
  SettingsPanel made;
  Settings* settings = made.settings = root.canvas->gameObject()->AddComponent<Settings>();
  settings->canvas = root.canvas;
  settings->_animation = root.animator;
  settings->Panel = root.panel->gameObject();
  settings->GM = &global;
  settings->privacyPolicyUrl = menu.privacyPolicyUrl;
  settings->storeDetailsUrl = menu.storeDetailsUrl;
  Transform& panel = root.panel->transform();
  MakePlate("Plate", panel, {kWidth, kHeight}, kPlate);
  MakeTitleStrip(panel, kWidth, kHeight, kAccent, nullptr, "SETTINGS");

  // The rows on the left and right share heights but not subjects: the music volume stands beside
  // the SOUND switch, and the effects volume beside the MUSIC switch.
  BuildSwitch(panel, 105.0f, "SOUND", sprite::kSoundOn, settings->SoundOn, settings->SoundOff, *settings,
              &Settings::ToggleSound);
  BuildSwitch(panel, 10.0f, "MUSIC", sprite::kMusic, settings->MusicOn, settings->MusicOff, *settings,
              &Settings::ToggleMusic);
  BuildQuality(panel, -85.0f, *settings);

  // The volume controller lives on the panel; its edits are heard on the menu music at once.
  Settings_Manager* volume = made.volume = BuildVolumeController(&global);
  // Kept inactive while it is moved to this canvas and its sprites, music source and light lists
  // are filled in, so that being switched on again below finds them complete. Anything new the
  // controller needs belongs between the two calls.
  volume->gameObject()->SetActive(false);
  volume->transform().SetParent(&root.canvas->transform(), false);
  volume->selected_sound_sprite = kLit;
  volume->unselected_sound_sprite = kDark;
  volume->privacyPolicyUrl = menu.privacyPolicyUrl;
  // Without an audio manager the music source is left unset, and the rows are still built.
  if (audio) volume->musicSource = audio->MusicSource;
  BuildVolumeRow(panel, 105.0f, "MUSIC", volume->musicImages, *volume, &Settings_Manager::minusMusic,
                 &Settings_Manager::AddMusic);
  BuildVolumeRow(panel, 10.0f, "EFFECTS", volume->sfxImages, *volume, &Settings_Manager::minusSfx,
                 &Settings_Manager::AddSfx);
  MakeIconButton("SaveVolume", panel, At(330.0f, -85.0f, 240.0f, kTouch), "SAVE VOLUME", nullptr, kGo, 26)
      ->onClick.Add(volume, &Settings_Manager::saveMusicSfxValue);
  volume->gameObject()->SetActive(true);

  // The four buttons span x -520 to 520 on a plate that reaches from -550 to 550, with gaps of 30,
  // 20 and 30 units, so there is little room to widen one alone.
  const float y = -190.0f;
  MakeIconButton("Back", panel, At(-405.0f, y, 230.0f, kTouch), "BACK", sprite::kHome, kNeutral)
      ->onClick.Add(settings, &Settings::BackToHome);
  MakeIconButton("Privacy", panel, At(-135.0f, y, 250.0f, kTouch), "PRIVACY", nullptr, kNeutral, 26)
      ->onClick.Add(settings, &Settings::PrivacyPolicy);
  MakeIconButton("RateUs", panel, At(135.0f, y, 250.0f, kTouch), "RATE US", sprite::kStar, kAccent, 26)
      ->onClick.Add(settings, &Settings::RateUs);
  MakeIconButton("Shop", panel, At(405.0f, y, 230.0f, kTouch), "SHOP", sprite::kGold, kWin, 26)
      ->onClick.Add(settings, &Settings::OpenShopFromSettings);

  // The clip's callback can come after the panel is destroyed; the Ref then yields null and the
  // call is skipped.
  Ref<Settings> screen(settings);
  AddOpenCloseClips(*root.animator, *root.canvas, *root.panel, Settings::kInClip, Settings::kOutClip,
                    [screen] {
                      if (Settings* s = screen.Get()) s->DeInitialize();
                    });
  return made;
}

}  // namespace hl
