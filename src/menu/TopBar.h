#pragma once
// The bar of balances over the menu panels: gold, silver and fuel, kept current through the menu
// controller's currency notification. It stays hidden on a first run (until the first race has started).
#include "menu/Menu.h"

namespace hl {

class Text;

class TopBar : public Menu {
 public:
  TopBar();

  Text* GoldValue = nullptr;
  Text* SilverValue = nullptr;
  Text* FuelValue = nullptr;
  Menu* PreviousMenu = nullptr;  // not consulted

  void Initialize() override;
  void DeInitialize() override {}
  void OpenShop();
  void UpdateCurrencyValues(int Gold, int Silver, int Fuel);

  void OnDestroy() override;
};

}  // namespace hl
