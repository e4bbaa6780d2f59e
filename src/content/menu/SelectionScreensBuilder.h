#pragma once
// The two panels between the garage's Play button and a race, laid out on the 1280x720 reference canvas
// inside the shell's safe area: the mode selection (four mode cards with their title, completion, status
// and lock overlay, and a back button) and the level selection (a sideways scrolling row of level
// buttons, each with its number, status and lock, and a back button). In a menu with a shop each has a SHOP
// button at the bottom right, across from BACK. Every button plays the click sound.
#include <vector>

namespace hl {

class Button;
class LevelSelection;
class ModeCatalog;
class ModeSelection;
class Mode_SO;

struct ModeSelectionScreen {
  ModeSelection* panel = nullptr;
  std::vector<Button*> cards;  // in screen order
  Button* back = nullptr;
  Button* shop = nullptr;  // null without a shop
};
// The cards follow the modes' unlock chain, the mode a new player starts with first.
ModeSelectionScreen BuildModeSelection(const ModeCatalog& modes, bool withShop = false);
// The screen order of the cards: from each mode no other mode opens, along the modes they open.
std::vector<Mode_SO*> ModesInUnlockOrder(const ModeCatalog& modes);

struct LevelSelectionScreen {
  LevelSelection* panel = nullptr;
  std::vector<Button*> levels;  // button i starts level i + 1
  Button* back = nullptr;
  Button* shop = nullptr;  // null without a shop
};
// `buttons` level buttons: at least as many as the longest mode has levels.
LevelSelectionScreen BuildLevelSelection(int buttons, bool withShop = false);
// The most levels any mode of the catalogue has.
int MostLevels(const ModeCatalog& modes);

}  // namespace hl
