/*
 * Keeps the balance labels current by subscribing to the menu controller's currency event in
 * Initialize and unsubscribing in OnDestroy, and passes shop requests on to that controller. Those
 * three look the controller up when called and leave it alone when there is none.
 */
#include "menu/TopBar.h"

#include <string>

#include "menu/MainMenuManager.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"

namespace hl {

TopBar::TopBar() : Menu(MenuPanels::TopBar, AnimationHash(""), AnimationHash("")) {}

void TopBar::Initialize() {
  Menu::Initialize();
  MainMenuManager* menu = MainMenuManager::Instance;
  if (!menu) return;
  // Without a GM the canvas is left as it is: the bar hides just when the tutorial is known to be
  // unfinished.
  if (menu->GM && !menu->GM->playerData.isTutorialCompleted && canvas) canvas->SetEnabled(false);
  menu->onCurrencyUpdate.Remove(this, &TopBar::UpdateCurrencyValues);  // one subscription however often
  menu->onCurrencyUpdate.Add(this, &TopBar::UpdateCurrencyValues);
}

void TopBar::OpenShop() {
  if (MainMenuManager* menu = MainMenuManager::Instance) menu->OpenShopFromTopBar();
}

void TopBar::UpdateCurrencyValues(int Gold, int Silver, int Fuel) {
  if (GoldValue) GoldValue->text = std::to_string(Gold);
  if (SilverValue) SilverValue->text = std::to_string(Silver);
  if (FuelValue) FuelValue->text = std::to_string(Fuel);
}

void TopBar::OnDestroy() {
  if (MainMenuManager* menu = MainMenuManager::Instance)
    menu->onCurrencyUpdate.Remove(this, &TopBar::UpdateCurrencyValues);
}

}  // namespace hl
