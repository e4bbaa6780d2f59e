#pragma once
// The more-games panel: links to the makers' other games, a like-us link to this game's store page, and a
// gold crate that a watched video opens once per installation ("LikeGame").
#include <cstdint>
#include <string>

#include "platform/core/Component.h"

namespace hl {

class Button;
class GlobalManager;
class RewardedVideo;
class Text;

class MoreGames : public Component {
 public:
  static constexpr const char* kClaimKey = "LikeGame";

  inline static MoreGames* Instance = nullptr;

  Text* claimTxt = nullptr;
  Button* ClaimBtn = nullptr;
  std::string utm;
  int i = 0;  // not used
  std::string storeDetailsUrl;
  std::int32_t goldCrate = 50;  // what the crate pays (authored)
  GlobalManager* GM = nullptr;
  RewardedVideo* Ads = nullptr;  // the facade unless a test stands in

  void OpenLink(const std::string& pkgName);
  void LikeUs();
  void WatchVideoForGoldCrate();
  void GiveGoldCrateGift();

  void Start() override;
  void OnDestroy() override;

 private:
  void ShowClaim(bool claimed);
};

}  // namespace hl
