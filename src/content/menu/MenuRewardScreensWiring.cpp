/*
 * Links the settings panel and the shop to the menu controller in both directions; the exit
 * lambdas hold a raw pointer to the controller, so it must still exist whenever they are called.
 */
#include "content/menu/MenuRewardScreensWiring.h"

#include "content/menu/SettingsPanelBuilder.h"
#include "menu/MainMenuManager.h"
#include "menu/Settings.h"
#include "menu/Shop.h"

namespace hl {

void PlaceMenuRewardScreens(MainMenuManager& menu, const SettingsPanel& settings, Shop& shop) {
  menu.Settings_obj = settings.settings;
  menu.Shop_obj = &shop;
  settings.settings->OpenHome = [m = &menu] { m->OpenHome(); };
  settings.settings->OpenShop = [m = &menu] { m->OpenShopAfterTransition(); };
  shop.BackFromShop = [m = &menu] { m->BackFromShop(); };
}

}  // namespace hl
