#pragma once
// The main menu's controller: it owns a reference to every panel of the menu scene, knows which panel has
// the player's attention, starts the scene (loading screen up, top bar, sounds, the showroom car, the home
// panel), routes the top bar's shop button and the shop's way back, and starts a race.
//
// Panels that do not exist in a build are null; every route to them is then a no-op, and the scene builder
// keeps their buttons off the screen.
#include <cstdint>
#include <functional>

#include "menu/Menu.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace hl {

class Canvas;
class Garage;
class GlobalManager;
class Home;
class InventoryQV;
class LevelSelection;
class Loading;
class MainMenuCameraControl;
class ModeSelection;
class Mode_SO;
class QuitM;
class Settings;
class Shop;
class TopBar;

class MainMenuManager : public Component {
 public:
  using OnCurrencyUpdate = Event<std::int32_t, std::int32_t, std::int32_t>;  // gold, silver, fuel

  inline static MainMenuManager* Instance = nullptr;

  GlobalManager* GM = nullptr;
  InventoryQV* Inventory = nullptr;  // not consulted
  MainMenuCameraControl* Cam = nullptr;
  TopBar* Top_obj = nullptr;
  bool isTopInitialized = false;
  OnCurrencyUpdate onCurrencyUpdate;
  Home* Home_obj = nullptr;
  bool isHomeInitialized = false;
  Garage* Garage_obj = nullptr;
  bool isGarageInitialized = false;
  ModeSelection* ModeSelection_obj = nullptr;
  bool isModeSelectionInitialized = false;
  LevelSelection* LevelSelection_obj = nullptr;
  bool isLevelSelectionInitialized = false;
  Settings* Settings_obj = nullptr;  // null until the settings panel exists
  bool isSettingsInitialized = false;
  QuitM* Quit_obj = nullptr;
  bool isQuitInitialized = false;
  Shop* Shop_obj = nullptr;  // null until the shop exists
  bool isShopInitialized = false;
  Loading* Loading_obj = nullptr;
  bool isLoadingInitialized = false;
  Canvas* touchBlocker = nullptr;  // not consulted
  MenuPanels CurrentPanel = MenuPanels::Home;
  MenuPanels PanelBeforeShop = MenuPanels::Home;
  // Closes the pop-up shown over the panels (the daily calendar, the more-games panel) if one is open, and
  // says whether it did: the back key closes it before it means anything to the panel under it.
  std::function<bool()> ClosePopup;

  void OpenHome();
  void OpenGarage();
  void OpenModeSelection();
  void OpenLevelSelection(Mode_SO* mode);
  void OpenSettings();
  void QuitGame();
  void OpenShopFromTopBar();
  void OpenShopAfterTransition();
  void BackFromShop();
  void GotoGameplay(int LvlNo);
  void UpdateCurrency();

  // The phone's back key (Escape, a gamepad's Start): the current panel's back action; on the home panel
  // the quit dialog, where it means No. Nothing while the loading screen is up or a race is starting.
  void OnBackKey();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The race scene could not be entered: the loading screen is down again with its notice. The player is
  // put back on the level row with the showroom car and the menu music, and can choose again.
  void OnGameplayLoadFailed();
  // The loading screen is up (and not already closing), or a full-screen ad covers the menu.
  bool BackKeyBlocked() const;
};

}  // namespace hl
