#pragma once
// The menu's quit confirmation: "quit?" with yes and no. Yes ends the game; no closes the dialog through
// the panels' two-call exit transition ("Quit_Out", then DeInitialize from the clip's end event) and opens
// the home screen again.
#include <functional>

#include "menu/Menu.h"

namespace hl {

class QuitM : public Menu {
 public:
  static const int InAnim;   // "Quit_In"
  static const int OutAnim;  // "Quit_Out"
  static constexpr const char* kInClip = "Quit_In";
  static constexpr const char* kOutClip = "Quit_Out";

  QuitM();

  // Opens the home screen when the dialog has closed; the menu scene sets it to its controller's OpenHome.
  std::function<void()> OpenHome;

  void Initialize() override;
  void Yes_Quit();
  void No_Quit();
  void Close() {}
};

}  // namespace hl
