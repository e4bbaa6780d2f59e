#pragma once
// A generic dialog of the quit dialog's shape, always animated: its in- and out-clip names are empty, so the
// scene that uses it gives its animator clips named "". Yes does nothing; no closes it through the exit
// transition and opens the home screen.
#include <functional>

#include "menu/Menu.h"

namespace hl {

class WindowM : public Menu {
 public:
  static const int InAnim;   // ""
  static const int OutAnim;  // ""

  WindowM();

  std::function<void()> OpenHome;  // set by the menu scene to its controller's OpenHome

  void Initialize() override;
  void Yes_Quit() {}
  void No_Quit();
  void Close() {}

 protected:
  // The dialog opens and closes without the panels' swishes.
  void PlayPanelInSound() override {}
  void PlayPanelOutSound() override {}
};

}  // namespace hl
