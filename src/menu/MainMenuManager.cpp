/*
 * Steers the menu scene: it starts the panels, records which one is in front and carries the
 * player between them and into a race. A leaving panel calls back into one of the Open methods,
 * which sets CurrentPanel and initializes the next panel. The back key and the shop button both
 * choose their action by CurrentPanel, so it has to change together with the visible panel.
 * PanelBeforeShop remembers where the shop returns to. GotoGameplay gives up the showroom car, and
 * OnGameplayLoadFailed brings the menu back if the race cannot be loaded.
 */
#include "menu/MainMenuManager.h"

#include "menu/Customization.h"
#include "menu/Garage.h"
#include "menu/Home.h"
#include "menu/LevelSelection.h"
#include "menu/ModeSelection.h"
#include "menu/Settings.h"
#include "menu/Shop.h"
#include "menu/TopBar.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "progress/FuelTimer.h"
#include "progress/GlobalManager.h"
#include "services/AdsManager.h"
#include "services/GlobalAudioManager.h"
#include "services/Loading.h"
#include "services/QuitM.h"

// A build without the settings panel or the shop leaves their pointers null: every route to them then
// returns before it changes anything.

namespace hl {

namespace {
void ShowSmallBanner() {
  if (AdsManager* ads = AdsManager::Instance) ads->ShowBanner(BannerType::SmallBannerType);
}
}  // namespace

void MainMenuManager::Awake() {
  Instance = this;
  // The time scale is global, so a value left by the previous scene would otherwise carry over
  // into the menu.
  Time::SetTimeScale(1.0f);
  CurrentPanel = PanelBeforeShop = MenuPanels::Home;
  // Instance is set already, so the panels can still find the menu without a profile.
  if (!GM) {
    Debug::LogError("main menu: no GlobalManager set; the menu cannot show the profile");
    return;
  }
  GM->activeScene = GameScenes::MainMenu;
  GM->GetFromJson();
  GM->SetCurrencyDisplay([this] { UpdateCurrency(); });
}

// Runs once every object of the scene exists.
void MainMenuManager::Start() {
  if (Loading_obj) {
    // The handler is added before Initialize so that it is in place for any later load.
    Loading_obj->onLoadFailed.Add(this, &MainMenuManager::OnGameplayLoadFailed);
    Loading_obj->Initialize();
  }
  if (Top_obj) Top_obj->Initialize();
  // The saved switches again (the race stopped the menu music).
  if (Settings_obj)
    Settings_obj->InitializeSounds();
  else if (GlobalAudioManager* audio = GlobalAudioManager::Instance)
    audio->UpadateMusicSettings();
  // Starts the showroom car's load; the garage closes the loading screen when the car is complete
  // or given up.
  if (Garage_obj) Garage_obj->InitializeGarageEnvironment();
  if (Home_obj) Home_obj->Initialize();
  UpdateCurrency();
}

void MainMenuManager::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) OnBackKey();
}

void MainMenuManager::OnDestroy() {
  // The newer menu registered its own currency display in Awake, and clearing it here would cut
  // that one off. For the current menu the clearing is needed because the callback captures
  // `this`.
  if (Instance != this) return;  // a newer menu has taken over
  Instance = nullptr;
  if (GM) GM->ClearCurrencyDisplay();
}

void MainMenuManager::OpenHome() {
  CurrentPanel = MenuPanels::Home;
  if (Home_obj) Home_obj->Initialize();
}

void MainMenuManager::OpenGarage() {
  ShowSmallBanner();
  CurrentPanel = MenuPanels::Garage;
  if (Garage_obj) Garage_obj->Initialize();
}

void MainMenuManager::OpenModeSelection() {
  CurrentPanel = MenuPanels::ModeSelection;
  if (ModeSelection_obj) ModeSelection_obj->Initialize();
}

void MainMenuManager::OpenLevelSelection(Mode_SO* mode) {
  CurrentPanel = MenuPanels::LevelSelection;
  if (GM) GM->CurrentMode = mode;
  if (!LevelSelection_obj) return;
  // Mode must be set before Initialize, which fills the row from it.
  LevelSelection_obj->Mode = mode;
  LevelSelection_obj->Initialize();
}

void MainMenuManager::OpenSettings() {
  if (!Settings_obj) return;  // no settings panel: the banner and the current panel stay as they are
  ShowSmallBanner();
  CurrentPanel = MenuPanels::Settings;
  Settings_obj->Initialize();
}

void MainMenuManager::QuitGame() {
  CurrentPanel = MenuPanels::Quit;
  if (Quit_obj) Quit_obj->Initialize();
}

void MainMenuManager::OpenShopFromTopBar() {
  ShowSmallBanner();
  if (CurrentPanel == MenuPanels::Shop || !Shop_obj) return;
  // Recorded before the panel starts to leave. CurrentPanel itself changes only in
  // OpenShopAfterTransition, which the panel calls from its own exit. On the quit panel or on the
  // way into a race the switch does nothing.
  PanelBeforeShop = CurrentPanel;
  switch (CurrentPanel) {
    case MenuPanels::Home:
      if (Home_obj) Home_obj->OpenShopFromHome();
      break;
    case MenuPanels::Garage:
      if (Garage_obj) Garage_obj->OpenShopFromGarage();
      break;
    case MenuPanels::Customization:
      if (Customization* c = Garage_obj ? Garage_obj->Customization_obj : nullptr)
        c->OpenShopFromCustomization();
      break;
    case MenuPanels::ModeSelection:
      if (ModeSelection_obj) ModeSelection_obj->OpenShopFromModeSelectin();
      break;
    case MenuPanels::LevelSelection:
      if (LevelSelection_obj) LevelSelection_obj->OpenShopFromLevelSelectin();
      break;
    case MenuPanels::Settings:
      if (Settings_obj) Settings_obj->OpenShopFromSettings();
      break;
    default:
      break;
  }
}

void MainMenuManager::OpenShopAfterTransition() {
  if (!Shop_obj) return;  // no shop: the current panel stays as it is
  CurrentPanel = MenuPanels::Shop;
  Shop_obj->Initialize();
}

// CurrentPanel is restored first, so most panels need only Initialize. The garage and settings go
// through their Open methods, which also show the banner. The level row still has its Mode from
// before the shop.
void MainMenuManager::BackFromShop() {
  CurrentPanel = PanelBeforeShop;
  switch (PanelBeforeShop) {
    case MenuPanels::Home:
      if (Home_obj) Home_obj->Initialize();
      break;
    case MenuPanels::Garage:
      OpenGarage();
      break;
    case MenuPanels::Customization:
      if (Customization* c = Garage_obj ? Garage_obj->Customization_obj : nullptr) c->Initialize();
      break;
    case MenuPanels::ModeSelection:
      if (ModeSelection_obj) ModeSelection_obj->Initialize();
      break;
    case MenuPanels::LevelSelection:
      if (LevelSelection_obj) LevelSelection_obj->Initialize();
      break;
    case MenuPanels::Settings:
      OpenSettings();
      break;
    default:
      break;
  }
}

void MainMenuManager::GotoGameplay(int LvlNo) {
  // From here the back key finds no panel to act on, and OnGameplayLoadFailed accepts a failure
  // report.
  CurrentPanel = MenuPanels::MMLoding;
  if (GM) GM->CurrentLevel = LvlNo;
  if (Garage_obj) Garage_obj->UnloadPreviousCar();
  if (AdsManager* ads = AdsManager::Instance; ads && ads->IsInterstitialLoaded()) ads->ShowInterstitial(0);
  if (GlobalAudioManager* audio = GlobalAudioManager::Instance) audio->StopMusic();
  // Comes last, when the level is stored in GM, the showroom car released and the music stopped.
  if (Loading_obj) Loading_obj->StartLoadingScene(GameScenes::GamePlay, true, 1.0f);
}

// Reverses GotoGameplay: the showroom car is loaded again, the music settings are applied and the
// level row reopens for the same mode. LevelNo must go back to -1, or LoadLevel would ignore every
// further tap. A report that comes outside the way into a race is ignored.
void MainMenuManager::OnGameplayLoadFailed() {
  if (CurrentPanel != MenuPanels::MMLoding) return;
  if (Garage_obj) Garage_obj->InitializeGarageEnvironment();
  if (GlobalAudioManager* audio = GlobalAudioManager::Instance) audio->UpadateMusicSettings();
  if (LevelSelection_obj) LevelSelection_obj->LevelNo = -1;
  OpenLevelSelection(GM ? GM->CurrentMode : nullptr);
}

void MainMenuManager::UpdateCurrency() {
  if (!GM) return;
  const PlayerData& p = GM->playerData;
  // The fuel the player has is the refilling count of the home's fuel panel; the profile's TotalFuels
  // never changes, and two different fuel numbers on one screen would leave the player guessing.
  onCurrencyUpdate.Invoke(p.TotalGold, p.TotalSilver, Prefs::GetInt(FuelTimer::kFuelKey, 0));
}

bool MainMenuManager::BackKeyBlocked() const {
  // A loading screen that is already closing no longer blocks the key.
  if (Loading_obj && Loading_obj->canvas && Loading_obj->canvas->enabled() && !Loading_obj->isClosing())
    return true;
  const AdsManager* ads = AdsManager::Instance;
  return ads && ads->IsFullScreenBusy();
}

void MainMenuManager::OnBackKey() {
  if (BackKeyBlocked()) return;
  // ClosePopup may be unset. When it returns true the key press is used up and the panel below
  // stays.
  if (ClosePopup && ClosePopup()) return;  // a pop-up over the panel goes first
  // A missing panel, or one whose IsOptionMade is set, gets no action, so repeated presses do not
  // start a second exit.
  auto ready = [](const Menu* panel) { return panel && !panel->IsOptionMade; };
  switch (CurrentPanel) {
    case MenuPanels::Home:
      if (ready(Home_obj)) Home_obj->Quit();
      break;
    case MenuPanels::Quit:
      // Back on the quit question counts as "no".
      if (ready(Quit_obj)) Quit_obj->No_Quit();
      break;
    case MenuPanels::Garage:
      if (ready(Garage_obj)) Garage_obj->BackToHome();
      break;
    case MenuPanels::Customization:
      if (Customization* c = Garage_obj ? Garage_obj->Customization_obj : nullptr; ready(c))
        c->BackToGarage();
      break;
    case MenuPanels::ModeSelection:
      if (ready(ModeSelection_obj)) ModeSelection_obj->BackToGarage();
      break;
    case MenuPanels::LevelSelection:
      if (ready(LevelSelection_obj)) LevelSelection_obj->BackToModeSelection();
      break;
    case MenuPanels::Settings:
      if (ready(Settings_obj)) Settings_obj->BackToHome();
      break;
    case MenuPanels::Shop:
      if (ready(Shop_obj)) Shop_obj->Back();
      break;
    default:  // on the way into a race
      break;
  }
}

}  // namespace hl
