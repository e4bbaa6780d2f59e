#pragma once
// The base of every panel, in the menu and in the race scene. A panel opens with Initialize (its in-clip)
// and closes through its out-clip: the clip's end event calls DeInitialize, which runs whatever the
// closing action registered in onAnimationComplete and then hides the panel.
//
// The closing action is re-entered: its first call starts the out-clip and registers itself; the call from
// DeInitialize unregisters and does the action's own step (open the next panel, resume the race...). The
// option flag makes every later action of the panel, until it is shown again, skip the clip and do its
// step at once.
#include <type_traits>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace hl {

class Animator;
class Canvas;
class GameObject;

enum class MenuPanels {
  TopBar = 0,
  Home = 1,
  Garage = 2,
  Shop = 3,
  Customization = 4,
  ModeSelection = 5,
  LevelSelection = 6,
  Settings = 7,
  Quit = 8,
  MMLoding = 9,
  Pause = 10,
  Complete = 11,
  Gameplay = 12,
  ScoreBoard = 13
};

class Menu : public Component {
 public:
  using OnAnimationComplete = Event<>;

  MenuPanels PanelType;
  Canvas* canvas = nullptr;        // enabled while the panel is shown
  GameObject* Panel = nullptr;     // the panel's root object
  Animator* _animation = nullptr;  // may be absent: the panel then shows and hides at once
  bool IsOptionMade = false;       // an action of this panel has started
  OnAnimationComplete onAnimationComplete;

  // Shows the panel and plays its in-clip with the panel-in swish.
  virtual void Initialize();
  // The out-clip's end: runs the registered closing actions, then hides the panel. Without any registered
  // action it does nothing, so a stray end event cannot hide a panel that is not closing.
  virtual void DeInitialize();

 protected:
  // The clips are animation name hashes.
  Menu(MenuPanels type, int inClipHash, int outClipHash)
      : PanelType(type), inClip(inClipHash), outClip(outClipHash) {}

  // The canvas and animator the open and close work on. A panel that lives inside a larger screen (the
  // race HUD's quit confirmation) points them at its own parts so that closing leaves the screen up.
  virtual Canvas* PanelCanvas() const { return canvas; }
  virtual Animator* PanelAnimator() const { return _animation; }
  virtual void PlayPanelInSound();
  virtual void PlayPanelOutSound();

  // Runs `step` after the panel's out-clip. `action` is the panel method that called, and it is what the
  // clip's end calls again; see the file comment.
  template <class P, class Step>
  void ExitTransition(void (P::*action)(), Step&& step) {
    static_assert(std::is_base_of_v<Menu, P>, "only a panel's own action closes it");
    P* self = static_cast<P*>(this);
    if (!IsOptionMade) {
      IsOptionMade = true;
      if (PanelAnimator()) {
        PlayOutClip();
        onAnimationComplete.Add(self, action);
        PlayPanelOutSound();
        return;  // called again by DeInitialize when the out-clip ends
      }
      HideCanvas();
    }
    if (PanelAnimator()) onAnimationComplete.Remove(self, action);
    std::forward<Step>(step)();
  }

 private:
  void PlayOutClip();
  void HideCanvas();

  int inClip;
  int outClip;
};

}  // namespace hl
