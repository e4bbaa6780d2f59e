#pragma once
// The main menu's currency shop on the 1280x720 reference canvas: the silver and gold tabs under the
// title, one horizontal scroller with the silver offers on its left page and the gold offers on its right,
// each page with its free-for-a-video offer, and the back button. Its clips end in DeInitialize.
namespace hl {

class GlobalManager;
class Shop;
struct MenuData;

Shop* BuildShopPanel(GlobalManager& global, const MenuData& menu);

}  // namespace hl
