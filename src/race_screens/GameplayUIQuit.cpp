// The in-race quit confirmation. It opens and closes like every panel of the game, on its own canvas:
// hiding it must not take the race HUD with it.
#include "platform/device/Application.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "race_screens/GameplayUI.h"
#include "services/AdsManager.h"

namespace hl {

GameplayUI::GameplayUI() : Menu(MenuPanels::Gameplay, AnimationHash(InAnim), AnimationHash(OutAnim)) {}

void GameplayUI::Initialize() {
  Menu::Initialize();
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner(BannerType::LargeBannerType);
}

void GameplayUI::Yes_Quit() { Application::Quit(); }

void GameplayUI::No_Quit() {
  // Without an out-clip no end event would ever come to finish the close.
  if (!animator || !animator->HasClip(OutAnim)) {
    if (QuitCanvas) QuitCanvas->SetEnabled(false);
    return;
  }
  ExitTransition(&GameplayUI::No_Quit, [] {});
}

void GameplayUI::DeInitialize() {
  if (!onAnimationComplete.HasHandlers()) return;
  Menu::DeInitialize();
  // The large banner came with the panel; left up it would cover the race.
  if (AdsManager::Instance) AdsManager::Instance->HideBanners();
}

void GameplayUI::OnClipEnd(const std::string& clip) {
  if (clip == OutAnim) DeInitialize();
}

}  // namespace hl
