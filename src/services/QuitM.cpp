/*
 * Opening the dialog switches to the large banner; declining restores the small one and calls
 * OpenHome once the exit transition is over.
 */
#include "services/QuitM.h"

#include "platform/device/Application.h"
#include "platform/ui/AnimationClip.h"
#include "services/AdsManager.h"

// Quitting logs "DirectQuit" through the advertising facade's own quit handling.

namespace hl {

const int QuitM::InAnim = AnimationHash(QuitM::kInClip);
const int QuitM::OutAnim = AnimationHash(QuitM::kOutClip);

// Hashes the names again instead of reading InAnim and OutAnim, which a static object elsewhere
// could see before they are set.
QuitM::QuitM() : Menu(MenuPanels::Quit, AnimationHash(kInClip), AnimationHash(kOutClip)) {}

void QuitM::Initialize() {
  Menu::Initialize();
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner(BannerType::LargeBannerType);
}

void QuitM::Yes_Quit() { Application::Quit(); }

void QuitM::No_Quit() {
  ExitTransition(&QuitM::No_Quit, [this] {
    if (AdsManager::Instance) AdsManager::Instance->ShowBanner(BannerType::SmallBannerType);
    if (OpenHome) OpenHome();
  });
}

}  // namespace hl
