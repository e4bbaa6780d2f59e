#pragma once
// The advertising settings of the game, read from data/ads.json: the display network's application and ad
// unit ids, the video network's game id and placement ids, the test mode, "banners only", the no-ads
// switch, and how the house ads of the stand-in networks behave (load time, fill rate, delays, lengths).
//
// Ids are settings, not secrets; the shipped file carries the networks' test ids. A missing file gives the
// defaults (no ids, so nothing loads); a file that is not JSON gives the defaults too; a field of the wrong
// type or out of range is reported, naming the file and the field, and keeps its default while the sound
// fields of the file are still used.
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/AdNetworkSdk.h"
#include "platform/sdk/VideoAdsSdk.h"

namespace hl {

struct AdsSettings {
  static constexpr const char* kFileName = "ads.json";

  bool testMode = true;
  bool bannersOnly = false;
  bool noAds = false;

  std::string appId;
  std::string smallBannerId;
  std::string largeBannerId;
  std::string interstitialId;
  std::string staticInterstitialId;
  std::string rewardedId;
  std::string appOpenId;

  std::string gameId;
  std::string videoPlacementId = "video";
  std::string rewardedPlacementId = "rewardedVideo";

  AdNetworkBehaviour display;
  VideoAdsBehaviour video;
  std::vector<std::string> failingUnits;  // ad units and placements whose loads always fail (tests)

  // Reads data/ads.json (the authored data folder).
  static AdsSettings LoadFromData();
  static AdsSettings Load(const std::string& path);
  // `fileName` names the file in diagnostics; every problem found is logged and listed in `problems`.
  static AdsSettings Parse(std::string_view text, const std::string& fileName,
                           std::vector<std::string>* problems = nullptr);

  // Hands the behaviour, the placements and the failing units to both stand-in networks.
  void ApplyToNetworks() const;
};

}  // namespace hl
