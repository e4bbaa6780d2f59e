#pragma once
// The menu's home side, laid out on the 1280x720 reference canvas inside the shell's safe area: the top bar
// of balances in the two top corners (the top centre is the small banner's), the home panel and the quit
// dialog. Each panel's in- and out-clips end with the event that calls its DeInitialize.
#include <vector>

namespace hl {

class Button;
class Home;
class QuitM;
class StoreLinks;
class TopBar;

struct TopBarScreen {
  TopBar* bar = nullptr;
  Button* shop = nullptr;  // null without a shop
};
// Gold and silver at the top left, fuel at the top right with the shop button under it (only in a menu
// that has a shop).
TopBarScreen BuildTopBar(bool withShop = false);

struct HomeScreen {
  Home* home = nullptr;
  Button* play = nullptr;       // into the garage
  Button* rateUs = nullptr;     // hidden when the store's address is unusable
  Button* moreGames = nullptr;  // hidden when the publisher's page cannot be made
  Button* quit = nullptr;
  Button* settings = nullptr;  // null in a menu without the settings panel and the shop
  Button* shop = nullptr;
};
// The big PLAY button (into the garage) between SETTINGS and SHOP, and RATE US, MORE GAMES and QUIT under
// them, wired to the panel with the click sound; the first-run highlight lifts PLAY. With `roomForRewards`
// everything stands right of the rewards column at the screen's left edge, else in the middle (a first run
// shows no column). `links` must outlive the panel (null: no store buttons).
HomeScreen BuildHome(const StoreLinks* links, bool withSettingsAndShop = false, bool roomForRewards = true);

struct QuitDialog {
  QuitM* quit = nullptr;
  Button* yes = nullptr;
  Button* no = nullptr;
};
// Left of the large banner it shows. Its OpenHome is left for the scene to set.
QuitDialog BuildQuitDialog();

}  // namespace hl
