/*
 * Opening turns a panel's canvas on before its in-clip starts, and clears the option flag so that
 * the next closing action plays the out-clip again.
 */
#include "menu/Menu.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "services/GlobalAudioManager.h"

namespace hl {

void Menu::Initialize() {
  IsOptionMade = false;
  if (Canvas* shown = PanelCanvas()) shown->SetEnabled(true);
  if (Animator* animator = PanelAnimator()) {
    animator->SetEnabled(true);
    animator->Play(inClip);
    PlayPanelInSound();
  }
}

void Menu::DeInitialize() {
  if (!onAnimationComplete.HasHandlers()) return;
  // The handlers run before the hiding below, so a step that showed this same panel again would be
  // undone.
  onAnimationComplete.Invoke();
  if (Canvas* shown = PanelCanvas()) shown->SetEnabled(false);
  if (Animator* animator = PanelAnimator()) animator->SetEnabled(false);
}

// Has no null test of its own: ExitTransition calls it only with an animator present.
void Menu::PlayOutClip() { PanelAnimator()->Play(outClip); }

void Menu::PlayPanelInSound() {
  if (GlobalAudioManager::Instance) GlobalAudioManager::Instance->PlaySound_PanelIn();
}

void Menu::PlayPanelOutSound() {
  if (GlobalAudioManager::Instance) GlobalAudioManager::Instance->PlaySound_PanelOut();
}

void Menu::HideCanvas() {
  if (Canvas* shown = PanelCanvas()) shown->SetEnabled(false);
}

}  // namespace hl
