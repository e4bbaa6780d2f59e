#include "services/QuitM.h"

#include "platform/device/Application.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "services/GlobalAudioManager.h"

// The large banner shown with the dialog, the small one shown when it closes and the "DirectQuit" log
// belong to the advertising facade, which does not offer them yet (AdsManager has only the interstitial);
// those steps are left out until it does.

namespace hl {

const int QuitM::InAnim = AnimationHash(QuitM::kInClip);
const int QuitM::OutAnim = AnimationHash(QuitM::kOutClip);

void QuitM::Initialize() {
  IsOptionMade = false;
  if (canvas) canvas->SetEnabled(true);
  if (_animation) {
    _animation->SetEnabled(true);
    _animation->Play(InAnim);
    if (GlobalAudioManager::Instance) GlobalAudioManager::Instance->PlaySound_PanelIn();
  }
}

void QuitM::Yes_Quit() { Application::Quit(); }

void QuitM::No_Quit() {
  if (!IsOptionMade) {
    IsOptionMade = true;
    if (_animation) {
      _animation->Play(OutAnim);
      onAnimationComplete.Add(this, &QuitM::No_Quit);
      if (GlobalAudioManager::Instance) GlobalAudioManager::Instance->PlaySound_PanelOut();
      return;  // called again by DeInitialize when the out-clip ends
    }
    if (canvas) canvas->SetEnabled(false);
  }
  if (_animation) onAnimationComplete.Remove(this, &QuitM::No_Quit);
  if (OpenHome) OpenHome();
}

void QuitM::DeInitialize() {
  if (!onAnimationComplete.HasHandlers()) return;
  onAnimationComplete.Invoke();
  if (canvas) canvas->SetEnabled(false);
  if (_animation) _animation->SetEnabled(false);
}

}  // namespace hl
