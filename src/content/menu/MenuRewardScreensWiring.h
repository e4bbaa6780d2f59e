#pragma once
// Hands the settings panel and the shop to the menu's controller, as the menu scene
// builder does once the controller and the panels exist: the controller's panel references, and the
// panels' ways out (home, the shop, back from the shop) to the controller's routes.
namespace hl {

class MainMenuManager;
class Shop;
struct SettingsPanel;

void PlaceMenuRewardScreens(MainMenuManager& menu, const SettingsPanel& settings, Shop& shop);

}  // namespace hl
