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
};
// Gold and silver at the top left, fuel at the top right. There is no shop button while there is no shop.
TopBarScreen BuildTopBar();

struct HomeScreen {
  Home* home = nullptr;
  Button* play = nullptr;       // into the garage
  Button* rateUs = nullptr;     // hidden when the store's address is unusable
  Button* moreGames = nullptr;  // hidden when the publisher's page cannot be made
  Button* quit = nullptr;
};
// The big PLAY button (into the garage), RATE US, MORE GAMES and QUIT, wired to the panel with the click
// sound; the first-run highlight lifts PLAY. `links` must outlive the panel (null: no store buttons).
HomeScreen BuildHome(const StoreLinks* links);

struct QuitDialog {
  QuitM* quit = nullptr;
  Button* yes = nullptr;
  Button* no = nullptr;
};
// Left of the large banner it shows. Its OpenHome is left for the scene to set.
QuitDialog BuildQuitDialog();

}  // namespace hl
