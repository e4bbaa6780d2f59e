#pragma once
// The main menu's settings panel on the 1280x720 reference canvas: the sound and music switches and the
// three graphics levels on the left, the volume controller's ten-step music and effect rows on the right,
// and the privacy policy, rate-us, shop and back buttons along the bottom. Its in- and out-clips end in
// DeInitialize. The panel sits low enough that the small banner at the top never covers it.
namespace hl {

class GlobalAudioManager;
class GlobalManager;
class Settings;
class Settings_Manager;
struct MenuData;

struct SettingsPanel {
  Settings* settings = nullptr;
  Settings_Manager* volume = nullptr;  // on the same canvas; its music source is the menu music's
};

// `audio` may be null (no menu music to edit live).
SettingsPanel BuildSettingsPanel(GlobalManager& global, const MenuData& menu, GlobalAudioManager* audio);

}  // namespace hl
