#pragma once
// The menu's quit confirmation: "quit?" with yes and no. Yes ends the game; no closes the dialog through
// the panels' two-call exit transition ("Quit_Out", then DeInitialize from the clip's end event) and opens
// the home screen again.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace hl {

class Animator;
class Canvas;
class GameObject;

class QuitM : public Component {
 public:
  static const int InAnim;   // "Quit_In"
  static const int OutAnim;  // "Quit_Out"
  static constexpr const char* kInClip = "Quit_In";
  static constexpr const char* kOutClip = "Quit_Out";

  Canvas* canvas = nullptr;
  GameObject* Panel = nullptr;
  Animator* _animation = nullptr;  // may be absent: the dialog then shows and hides at once
  bool IsOptionMade = false;       // the exit transition has begun
  Event<> onAnimationComplete;
  // Opens the home screen when the dialog has closed; the menu scene sets it to its controller's OpenHome.
  std::function<void()> OpenHome;

  void Initialize();
  void Yes_Quit();
  void No_Quit();
  void DeInitialize();
  void Close() {}
};

}  // namespace hl
