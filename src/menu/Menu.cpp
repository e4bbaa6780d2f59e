#include "menu/Menu.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "services/GlobalAudioManager.h"

namespace hl {

void Menu::Initialize() {
  IsOptionMade = false;
  if (canvas) canvas->SetEnabled(true);
  if (_animation) {
    _animation->SetEnabled(true);
    _animation->Play(inClip);
    if (GlobalAudioManager::Instance) GlobalAudioManager::Instance->PlaySound_PanelIn();
  }
}

void Menu::DeInitialize() {
  if (!onAnimationComplete.HasHandlers()) return;
  onAnimationComplete.Invoke();
  if (canvas) canvas->SetEnabled(false);
  if (_animation) _animation->SetEnabled(false);
}

void Menu::PlayOutClip() { _animation->Play(outClip); }

void Menu::PlayPanelOutSound() {
  if (GlobalAudioManager::Instance) GlobalAudioManager::Instance->PlaySound_PanelOut();
}

void Menu::HideCanvas() {
  if (canvas) canvas->SetEnabled(false);
}

}  // namespace hl
