#include "menu/Shop.h"

#include "platform/core/Debug.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "progress/GlobalManager.h"
#include "services/RewardedVideo.h"

namespace hl {

const int Shop::InAnim = AnimationHash(Shop::kInClip);
const int Shop::OutAnim = AnimationHash(Shop::kOutClip);

Shop::Shop() : Menu(MenuPanels::Shop, AnimationHash(kInClip), AnimationHash(kOutClip)) {}

void Shop::Initialize() {
  Menu::Initialize();
  // The tabs match the scroller as the player sees it, wherever it was left.
  const bool onGold = Scroller && Scroller->horizontalNormalizedPosition() > 0.5f;
  ShowTabs(onGold);
  focus = onGold ? 2 : 1;
}

void Shop::ShowTabs(bool goldActive) {
  auto paint = [this](Button* tab, bool active) {
    if (!tab) return;
    if (Image* image = tab->GetComponent<Image>()) {
      image->sprite = active ? ActiveBtn : InActiveBtn;
      image->color = active ? ActiveTint : InActiveTint;
    }
  };
  paint(GoldBtn, goldActive);
  paint(SilverBtn, !goldActive);
}

// The focus follows the tab pressed too, so that scrolling back across the middle repaints the tabs even
// when the jump itself reported no scroll.
void Shop::GoToGoldPackages() {
  ShowTabs(true);
  focus = 2;
  if (Scroller) Scroller->SetHorizontalNormalizedPosition(1.0f);
}

void Shop::GoToSiverPackages() {
  ShowTabs(false);
  focus = 1;
  if (Scroller) Scroller->SetHorizontalNormalizedPosition(0.0f);
}

// The tab sprites change only when the scroll crosses the middle; the middle itself is the silver side.
void Shop::GetScrollPosition(Vector2 pos) {
  if (pos.x <= 0.5f) {
    if (focus == 2) ShowTabs(false);
    focus = 1;
  } else {
    if (focus == 1) ShowTabs(true);
    focus = 2;
  }
}

// A video closed unwatched leaves its grant waiting; asking for the other currency must not pay both.
void Shop::DropPendingGrants() {
  RewardedVideo& video = RewardedVideo::Or(Ads);
  video.Release(this, &Shop::RewardFreeSilver);
  video.Release(this, &Shop::RewardFreeGold);
}

void Shop::WatchAdForFreeSilver() {
  if (!RewardedVideo::Or(Ads).IsRewardedLoaded()) return;
  DropPendingGrants();
  RewardedVideo::Or(Ads).Request(this, &Shop::RewardFreeSilver);
}

void Shop::WatchAdForFreeGold() {
  if (!RewardedVideo::Or(Ads).IsRewardedLoaded()) return;
  DropPendingGrants();
  RewardedVideo::Or(Ads).Request(this, &Shop::RewardFreeGold);
}

void Shop::RewardFreeSilver() {
  RewardedVideo::Or(Ads).Release(this, &Shop::RewardFreeSilver);
  if (GM) GM->AddSilver(freeSilver);
}

void Shop::RewardFreeGold() {
  RewardedVideo::Or(Ads).Release(this, &Shop::RewardFreeGold);
  if (GM) GM->AddGold(freeGold);
}

void Shop::Back() {
  ExitTransition(&Shop::Back, [this] {
    if (BackFromShop) BackFromShop();
  });
}

void Shop::OnDestroy() { DropPendingGrants(); }

}  // namespace hl
