#pragma once
// A generic dialog of the quit dialog's shape, always animated: its in- and out-clip names are empty, so the
// scene that uses it gives its animator clips named "". Yes does nothing; no closes it through the exit
// transition and opens the home screen.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace hl {

class Animator;
class Canvas;
class GameObject;

class WindowM : public Component {
 public:
  static const int InAnim;   // ""
  static const int OutAnim;  // ""

  Canvas* canvas = nullptr;
  GameObject* Panel = nullptr;
  Animator* _animation = nullptr;
  bool IsOptionMade = false;
  Event<> onAnimationComplete;
  std::function<void()> OpenHome;  // set by the menu scene to its controller's OpenHome

  void Initialize();
  void Yes_Quit() {}
  void No_Quit();
  void DeInitialize();
  void Close() {}
};

}  // namespace hl
