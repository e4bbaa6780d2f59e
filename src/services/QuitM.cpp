#include "services/QuitM.h"

#include "platform/device/Application.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "services/AdsManager.h"
#include "services/GlobalAudioManager.h"

// Quitting logs "DirectQuit" through the advertising facade's own quit handling.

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
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner(BannerType::LargeBannerType);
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
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner(BannerType::SmallBannerType);
  if (OpenHome) OpenHome();
}

void QuitM::DeInitialize() {
  if (!onAnimationComplete.HasHandlers()) return;
  onAnimationComplete.Invoke();
  if (canvas) canvas->SetEnabled(false);
  if (_animation) _animation->SetEnabled(false);
}

}  // namespace hl
