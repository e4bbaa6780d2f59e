/*
 * Runs the home panel: it prepares the panel for the first run or a later one and sends the player
 * on to other panels or store pages. An action that leaves first locks the panel through
 * StartLeaving, then gives ExitTransition a follow-up step that asks the menu controller for the
 * next panel. Initialize undoes the lock whenever the panel opens again.
 */
#include "menu/Home.h"

#include "menu/MainMenuManager.h"
#include "menu/PanelTouches.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/ui/AnimationClip.h"
#include "progress/GlobalManager.h"
#include "services/AnalyicsManager.h"
#include "services/StoreLinks.h"

namespace hl {

const int Home::InAnim = AnimationHash(Home::kInClip);
const int Home::OutAnim = AnimationHash(Home::kOutClip);

Home::Home() : Menu(MenuPanels::Home, InAnim, OutAnim) {}

namespace {
MainMenuManager* Manager() { return MainMenuManager::Instance; }

void OpenPage(const std::string& url, const char* what) {
  if (url.empty()) {
    Debug::LogWarning("home: no address for ", what, " (see data/links.json)");
    return;
  }
  if (!Device::OpenURL(url)) Debug::LogWarning("home: could not open ", url);
}
}  // namespace

// Without a menu or a GM the run does not count as the first: the hint stays hidden and the
// companion is shown.
void Home::Initialize() {
  Menu::Initialize();
  SetPanelTouchable(*this, true);
  MainMenuManager* menu = Manager();
  const bool firstRun = menu && menu->GM && !menu->GM->playerData.isTutorialCompleted;
  if (firstRun && AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam("T_Game_Start");
  if (TutorialImage) TutorialImage->SetActive(firstRun);
  if (Companion) Companion->SetActive(!firstRun);
}

// Called before the exit transition so that no further touch reaches the panel while it leaves.
void Home::StartLeaving() {
  SetPanelTouchable(*this, false);
  if (Companion) Companion->SetActive(false);
}

void Home::GoToGarage() {
  StartLeaving();
  ExitTransition(&Home::GoToGarage, [] {
    if (MainMenuManager* menu = Manager()) menu->OpenGarage();
  });
}

void Home::Garage() {
  StartLeaving();
  ExitTransition(&Home::Garage, [] {
    if (MainMenuManager* menu = Manager()) menu->OpenGarage();
  });
}

void Home::Settings() {
  MainMenuManager* menu = Manager();
  // Checked before StartLeaving, which would otherwise lock a panel that has nowhere to go.
  if (!menu || !menu->Settings_obj) return;
  StartLeaving();
  ExitTransition(&Home::Settings, [] {
    if (MainMenuManager* m = Manager()) m->OpenSettings();
  });
}

void Home::OpenShopFromHome() {
  MainMenuManager* menu = Manager();
  if (!menu || !menu->Shop_obj) return;
  StartLeaving();
  ExitTransition(&Home::OpenShopFromHome, [] {
    if (MainMenuManager* m = Manager()) m->OpenShopAfterTransition();
  });
}

void Home::Quit() {
  StartLeaving();
  ExitTransition(&Home::Quit, [] {
    if (MainMenuManager* menu = Manager()) menu->QuitGame();
  });
}

void Home::RateUs() {
  // Without Links the address is empty, and OpenPage only logs a warning.
  OpenPage(Links ? Links->DetailsPage(Device::PackageId()) : "", "the game's store page");
}

void Home::MoreGames() { OpenPage(Links ? Links->DeveloperPage() : "", "the publisher's store page"); }

}  // namespace hl
