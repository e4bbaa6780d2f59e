/*
 * Fills the mode cards from saved progress and leads on to the level row, the garage or the shop.
 * Each leaving method turns the panel's touches off and passes itself to ExitTransition; with an
 * animator present it is called a second time when the out-clip ends, and that call asks the
 * manager for the next panel.
 */
#include "menu/ModeSelection.h"

#include <string>

#include "menu/MainMenuManager.h"
#include "menu/PanelTouches.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "progress/Mode_SO.h"
#include "services/AnalyicsManager.h"

namespace hl {

const int ModeSelection::InAnim = AnimationHash(ModeSelection::kInClip);
const int ModeSelection::OutAnim = AnimationHash(ModeSelection::kOutClip);

ModeSelection::ModeSelection() : Menu(MenuPanels::ModeSelection, InAnim, OutAnim) {}

namespace {
MainMenuManager* Manager() { return MainMenuManager::Instance; }

void SetText(Text* text, const std::string& value) {
  if (text) text->text = value;
}
void SetColor(Text* text, const Color& color) {
  if (text) text->color = color;
}
}  // namespace

void ModeSelection::Initialize() {
  Menu::Initialize();
  SetPanelTouchable(*this, true);
  MainMenuManager* menu = Manager();
  // Without a manager or a profile this is false, so the tutorial image stays hidden and no event
  // is logged.
  const bool firstRun = menu && menu->GM && !menu->GM->playerData.isTutorialCompleted;
  if (firstRun && AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam("T_Arcade_Mode");
  if (TutorialImage) TutorialImage->SetActive(firstRun);
  if (!onceInitialized) FillModes();
}

void ModeSelection::FillModes() {
  onceInitialized = true;
  for (const Mode_PH& entry : Modes) {
    // The saved progress has to be read before ShowMode asks the mode for its lock state and
    // percentage.
    if (entry.Mode) entry.Mode->GetFromJson();
    ShowMode(entry);
  }
}

void ModeSelection::ShowMode(const Mode_PH& entry) {
  // True only with a non-null Mode, which is what lets the percentage below be read without
  // another test. An open mode at 40 shows "40%"; a locked or missing one shows "0%".
  const bool open = entry.Mode && entry.Mode->GetModeUnlockStatus();
  const ModeActivity& look = open ? ActiveSettings : InActiveSettings;
  if (entry.Btn) entry.Btn->SetInteractable(open);
  if (entry.Progress_bg) entry.Progress_bg->sprite = look.ProgressBGSprite;
  SetColor(entry.TitleTxt, look.LabelColor);
  SetColor(entry.ProgressVal, look.LabelColor);
  SetText(entry.ProgressVal, std::to_string(open ? entry.Mode->GetCompletionPercentage() : 0) + "%");
  SetText(entry.ModeStatusVal, look.ModeProgressStatus);
  SetText(entry.SelectText, look.ModeUnlockStatus);
  if (entry.LockPanel) entry.LockPanel->SetActive(!open);
}

void ModeSelection::GoToLevelSelection(int index) {
  if (index < 0 || index >= static_cast<int>(Modes.size())) {
    Debug::LogError("mode selection: no mode card ", index);
    return;
  }
  const Mode_SO* mode = Modes[static_cast<std::size_t>(index)].Mode;
  if (!mode || !mode->GetModeUnlockStatus()) return;  // a locked card's button cannot be pressed anyway
  // The out-clip's end calls back without arguments, so the chosen card has to be remembered here
  // for the second call.
  savedIndex = index;
  LeaveToLevelSelection();
}

void ModeSelection::LeaveToLevelSelection() {
  SetPanelTouchable(*this, false);
  // Modes is indexed again when the step runs, so the list must not shrink while the out-clip
  // plays.
  ExitTransition(&ModeSelection::LeaveToLevelSelection, [this] {
    if (MainMenuManager* menu = Manager())
      menu->OpenLevelSelection(Modes[static_cast<std::size_t>(savedIndex)].Mode);
  });
}

void ModeSelection::BackToGarage() {
  SetPanelTouchable(*this, false);
  ExitTransition(&ModeSelection::BackToGarage, [] {
    if (MainMenuManager* menu = Manager()) menu->OpenGarage();
  });
}

void ModeSelection::OpenShopFromModeSelectin() {
  MainMenuManager* menu = Manager();
  // Tested before the transition starts: otherwise the panel would close with no shop to follow
  // it.
  if (!menu || !menu->Shop_obj) return;
  SetPanelTouchable(*this, false);
  ExitTransition(&ModeSelection::OpenShopFromModeSelectin, [] {
    if (MainMenuManager* m = Manager()) m->OpenShopAfterTransition();
  });
}

}  // namespace hl
