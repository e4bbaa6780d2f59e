#include "services/MoreGames.h"

#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/GlobalManager.h"
#include "services/AdsManager.h"
#include "services/AnalyicsManager.h"
#include "services/StoreLinks.h"

namespace hl {

void MoreGames::Start() {
  Instance = this;
  ShowClaim(Prefs::GetInt(kClaimKey, 0) != 0);
}

void MoreGames::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  if (AdsManager::Instance) AdsManager::Instance->onAdSuccess.Remove(this, &MoreGames::GiveGoldCrateGift);
}

void MoreGames::ShowClaim(bool claimed) {
  if (claimTxt) claimTxt->text = claimed ? "CLAIMED" : "CLAIM";
  if (ClaimBtn) ClaimBtn->SetInteractable(!claimed);
}

void MoreGames::OpenLink(const std::string& pkgName) { OpenStorePage(storeDetailsUrl, pkgName, utm); }

void MoreGames::LikeUs() {
  if (!storeDetailsUrl.empty()) Device::OpenURL(storeDetailsUrl + "?id=" + Device::PackageId());
  if (AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam("Like_Us");
}

// The crate's video, through the rewarded contract: the earned video opens the crate.
void MoreGames::WatchVideoForGoldCrate() {
  AdsManager* ads = AdsManager::Instance;
  if (Prefs::GetInt(kClaimKey, 0) != 0 || !ads || !ads->IsRewardedLoaded()) return;
  ads->onAdSuccess.Remove(this, &MoreGames::GiveGoldCrateGift);
  ads->RewardTypeIndex = 1;
  ads->onAdSuccess.Add(this, &MoreGames::GiveGoldCrateGift);
  ads->ShowRewardedAd(0);
}

void MoreGames::GiveGoldCrateGift() {
  if (AdsManager::Instance) AdsManager::Instance->onAdSuccess.Remove(this, &MoreGames::GiveGoldCrateGift);
  if (Prefs::GetInt(kClaimKey, 0) != 0) return;
  Prefs::SetInt(kClaimKey, 1);
  ShowClaim(true);
  if (GM) GM->AddGold(goldCrate);
  if (AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam("RA_FG_1");
}

}  // namespace hl
