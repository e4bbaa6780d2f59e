#include "services/WindowM.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"

namespace hl {

const int WindowM::InAnim = AnimationHash("");
const int WindowM::OutAnim = AnimationHash("");

namespace {
void ReportNoAnimator(const WindowM& window) {
  Debug::LogWarning("WindowM on '", window.gameObject()->name,
                    "' has no animator; it shows and hides without its clips");
}
}  // namespace

void WindowM::Initialize() {
  IsOptionMade = false;
  if (canvas) canvas->SetEnabled(true);
  if (!_animation) return ReportNoAnimator(*this);
  _animation->SetEnabled(true);
  _animation->Play(InAnim);
}

// The dialog is meant to have an animator. Without one it closes at once rather than waiting for an
// out-clip that can never end, which would leave the player on a dialog that does not answer.
void WindowM::No_Quit() {
  if (!IsOptionMade) {
    IsOptionMade = true;
    if (_animation) {
      _animation->Play(OutAnim);
      onAnimationComplete.Add(this, &WindowM::No_Quit);
      return;
    }
    ReportNoAnimator(*this);
    if (canvas) canvas->SetEnabled(false);
  }
  if (_animation) onAnimationComplete.Remove(this, &WindowM::No_Quit);
  if (OpenHome) OpenHome();
}

void WindowM::DeInitialize() {
  if (!onAnimationComplete.HasHandlers()) return;
  onAnimationComplete.Invoke();
  if (canvas) canvas->SetEnabled(false);
  if (_animation) _animation->SetEnabled(false);
}

}  // namespace hl
