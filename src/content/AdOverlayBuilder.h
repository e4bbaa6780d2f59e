#pragma once
// The advertising facade as the game's start-up makes it: the ad settings of data/ads.json handed to the
// two networks and to the facade, and the facade's two overlays: the loading overlay shown before an
// interstitial or a rewarded video ("Loading ad..." over a dimmed game) and the black overlay with its
// loading text shown before the app-open ad. Both sit above every screen of the game and below the banners
// and the full-screen ads, take every touch while they are up, and are built hidden.
#include "platform/core/MathUtil.h"

namespace hl {

class AdsManager;
class GlobalManager;
struct AdsSettings;

struct AdOverlayLook {
  static constexpr Color kDim{0.02f, 0.03f, 0.06f, 0.82f};
  static constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
  static constexpr Color kPanel{0.10f, 0.13f, 0.20f, 1.0f};
  static constexpr Color kText{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr Color kAccent{0.15f, 0.90f, 1.0f, 1.0f};
  static constexpr int kSortingOrder = 30000;  // above the game's screens, below banners and ads
};

struct AdsBuildOptions {
  bool noAds = false;           // the player's --no-ads
  bool closeAdsBySelf = false;  // a headless run: nobody is there to close an ad
  float selfCloseSeconds = 1.0f;
};

// Makes the facade, kept alive across scene loads, with its overlays as children; the settings go to the
// networks first. A second call while a facade exists makes a copy that removes itself.
AdsManager* BuildAdsManager(const AdsSettings& settings, GlobalManager* global,
                            const AdsBuildOptions& options);

// The two overlays alone, wired into `ads` (tests build a facade of their own).
void BuildAdOverlays(AdsManager& ads);

}  // namespace hl
