/*
 * A claim flag in the preferences decides both what the crate button shows and whether the crate
 * can still pay. Requesting the video and paying the gift are separate steps joined by a callback,
 * and each step checks the flag for itself.
 */
#include "services/MoreGames.h"

#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "services/AnalyicsManager.h"
#include "services/RewardedVideo.h"
#include "services/StorePage.h"

namespace hl {

void MoreGames::Start() {
  Instance = this;
  ShowClaim(Prefs::GetInt(kClaimKey, 0) != 0);
}

// Releases the same object and method pair that the request registered, because the panel may be
// destroyed before its video ends.
void MoreGames::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  RewardedVideo::Or(Ads).Release(this, &MoreGames::GiveGoldCrateGift);
}

void MoreGames::ShowClaim(bool claimed) {
  if (claimTxt) claimTxt->text = claimed ? "CLAIMED" : "CLAIM";
  if (ClaimBtn) ClaimBtn->SetInteractable(!claimed);
}

void MoreGames::OpenLink(const std::string& pkgName) { OpenStorePage(storeDetailsUrl, pkgName, utm); }

void MoreGames::LikeUs() {
  // An empty store address opens nothing, but the press is still logged.
  if (!storeDetailsUrl.empty()) Device::OpenURL(storeDetailsUrl + "?id=" + Device::PackageId());
  if (AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam("Like_Us");
}

// The crate's video, through the rewarded contract: the earned video opens the crate.
void MoreGames::WatchVideoForGoldCrate() {
  if (Prefs::GetInt(kClaimKey, 0) != 0) return;
  RewardedVideo::Or(Ads).Request(this, &MoreGames::GiveGoldCrateGift);
}

void MoreGames::GiveGoldCrateGift() {
  RewardedVideo::Or(Ads).Release(this, &MoreGames::GiveGoldCrateGift);
  if (Prefs::GetInt(kClaimKey, 0) != 0) return;
  // The flag is set before the gold is added, so a repeated callback stops at the check above and
  // cannot pay twice.
  Prefs::SetInt(kClaimKey, 1);
  ShowClaim(true);
  if (GM) GM->AddGold(goldCrate);
  if (AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam("RA_FG_1");
}

}  // namespace hl
