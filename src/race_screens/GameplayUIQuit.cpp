// The in-race quit confirmation. It closes by the panel convention of the whole game: the first No_Quit
// plays the out-animation and registers itself for the animation's end; DeInitialize, at that end, runs the
// registered callbacks (No_Quit's second call, which unregisters) and then hides the panel.
//
// The confirmation has a canvas of its own: hiding it must not take the race HUD with it.
#include "platform/device/Application.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "race_screens/GameplayUI.h"
#include "services/AdsManager.h"
#include "services/GlobalAudioManager.h"

namespace hl {

void GameplayUI::Initialize() {
  if (QuitCanvas) QuitCanvas->SetEnabled(true);
  IsOptionMade = false;
  closing = false;
  if (animator) {
    animator->SetEnabled(true);
    animator->Play(InAnim);
  }
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner(BannerType::LargeBannerType);
}

void GameplayUI::Yes_Quit() { Application::Quit(); }

void GameplayUI::No_Quit() {
  if (!animator || !animator->HasClip(OutAnim)) {
    if (QuitCanvas) QuitCanvas->SetEnabled(false);
    return;
  }
  if (!closing) {
    closing = true;
    animator->Play(OutAnim);
    onAnimationComplete.Add(this, &GameplayUI::No_Quit);
    PlayPanelOutSound();
    return;
  }
  onAnimationComplete.Remove(this, &GameplayUI::No_Quit);
  closing = false;
}

void GameplayUI::DeInitialize() {
  if (!onAnimationComplete.HasHandlers()) return;
  onAnimationComplete.Invoke();
  if (QuitCanvas) QuitCanvas->SetEnabled(false);
  // The large banner came with the panel; left up it would cover the race.
  if (AdsManager::Instance) AdsManager::Instance->HideBanners();
  if (animator) animator->SetEnabled(false);
}

void GameplayUI::OnClipEnd(const std::string& clip) {
  if (clip == OutAnim) DeInitialize();
}

void GameplayUI::PlayPanelOutSound() {
  if (GlobalAudioManager::Instance) GlobalAudioManager::Instance->PlaySound_PanelOut();
}

}  // namespace hl
