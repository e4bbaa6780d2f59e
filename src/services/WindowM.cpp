#include "services/WindowM.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/AnimationClip.h"

namespace hl {

const int WindowM::InAnim = AnimationHash("");
const int WindowM::OutAnim = AnimationHash("");

namespace {
void ReportNoAnimator(const WindowM& window) {
  Debug::LogWarning("WindowM on '", window.gameObject()->name,
                    "' has no animator; it shows and hides without its clips");
}
}  // namespace

WindowM::WindowM() : Menu(MenuPanels::Quit, AnimationHash(""), AnimationHash("")) {}

void WindowM::Initialize() {
  Menu::Initialize();
  if (!_animation) ReportNoAnimator(*this);
}

// The dialog is meant to have an animator. Without one it closes at once rather than waiting for an
// out-clip that can never end, which would leave the player on a dialog that does not answer.
void WindowM::No_Quit() {
  if (!IsOptionMade && !_animation) ReportNoAnimator(*this);
  ExitTransition(&WindowM::No_Quit, [this] {
    if (OpenHome) OpenHome();
  });
}

}  // namespace hl
