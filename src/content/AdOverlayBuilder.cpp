/*
 * Builds the advertising facade and its two full-screen waiting overlays. BuildAdsManager works on
 * its own copy of the settings, adjusts the self-closing times, hands the result to the networks
 * and then to a new AdsManager, and has BuildAdOverlays hang both canvases under the facade's
 * transform. The order matters: the networks are set up while no facade exists yet, and the
 * overlays come last, only for the component that became the instance.
 */
#include "content/AdOverlayBuilder.h"

#include "content/ui/GameSprites.h"
#include "content/ui/UiElements.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/AdsSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"

namespace hl {

namespace {

// A backdrop over the whole screen that takes every touch, so nothing beneath reacts while the game waits.
void Backdrop(Transform& root, Color color) {
  Image* back = ui::MakeStretchedImage("Backdrop", root, color);
  back->raycastTarget = true;
}

Canvas* BuildLoadingOverlay(Transform& parent) {
  Canvas* canvas = ui::MakeScreenCanvas("LoadingADBG", AdOverlayLook::kSortingOrder, &parent);
  Transform& root = canvas->transform();
  Backdrop(root, AdOverlayLook::kDim);
  Image* panel = ui::MakeImage("Panel", root, {{0.5f, 0.5f}, {0.0f, 0.0f}, {460.0f, 170.0f}},
                               AdOverlayLook::kPanel, sprite::kPanel);
  Transform& p = panel->transform();
  ui::MakeText("Title", p, {{0.5f, 0.5f}, {0.0f, 30.0f}, {420.0f, 50.0f}}, "Loading ad...", 38,
               AdOverlayLook::kText, TextAnchor::MiddleCenter, true);
  ui::MakeText("Hint", p, {{0.5f, 0.5f}, {0.0f, -30.0f}, {420.0f, 34.0f}}, "The game is paused", 24,
               AdOverlayLook::kAccent, TextAnchor::MiddleCenter);
  // Only the canvas is switched off; the objects under it are already laid out, so the overlay can
  // be shown later without building anything.
  canvas->SetEnabled(false);
  return canvas;
}

Canvas* BuildBlackOverlay(Transform& parent, Text*& loadingText) {
  Canvas* canvas = ui::MakeScreenCanvas("LoadingBlackADBG", AdOverlayLook::kSortingOrder, &parent);
  Transform& root = canvas->transform();
  Backdrop(root, AdOverlayLook::kBlack);
  // Handed back through the reference so that the facade can reach the text itself and not just
  // the canvas around it.
  loadingText = ui::MakeText("AppOpenLoadingTxt", root, {{0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 60.0f}},
                             "Loading...", 40, AdOverlayLook::kText, TextAnchor::MiddleCenter, true);
  canvas->SetEnabled(false);
  return canvas;
}

void ApplySettings(AdsManager& ads, const AdsSettings& s, GlobalManager* global, bool noAds) {
  ads._globalManager = global;
  ads.isTestAds = s.testMode;
  ads.IsOnlyBanners = s.bannersOnly;
  // Either source is enough: the run's option or the settings can turn ads off, and neither can
  // turn them on against the other.
  ads.noAds = noAds || s.noAds;
  ads.appId = s.appId;
  ads.AppOpenID = s.appOpenId;
  ads.InterstitialID = s.interstitialId;
  ads.InterstitialStaticID = s.staticInterstitialId;
  ads.SmallBannerID = s.smallBannerId;
  ads.LargeBannerID = s.largeBannerId;
  ads.PrimoRewardedID = s.rewardedId;
  ads.gameId = s.gameId;
  ads.ID_VideoReelPlacement = s.videoPlacementId;
  ads.ID_RewardedReelPlacement = s.rewardedPlacementId;
}

}  // namespace

void BuildAdOverlays(AdsManager& ads) {
  Transform& parent = ads.transform();
  ads.LoadingADBG = BuildLoadingOverlay(parent);
  ads.LoadingBlackADBG = BuildBlackOverlay(parent, ads.AppOpenLoadingTxt);
}

AdsManager* BuildAdsManager(const AdsSettings& settings, GlobalManager* global,
                            const AdsBuildOptions& options) {
  AdsSettings applied = settings;
  // A negative display time counts as unset, and that one value decides for both kinds of ad: with
  // -1 and the default option both become 1 second, while a display time of 0 or 5 leaves both as
  // they were.
  if (options.closeAdsBySelf && applied.display.autoCloseSeconds < 0.0f) {
    applied.display.autoCloseSeconds = options.selfCloseSeconds;
    applied.video.autoCloseSeconds = options.selfCloseSeconds;
  }
  // Skipped when a facade is already there, so a second call does not hand its settings to the
  // networks.
  if (!AdsManager::Instance) applied.ApplyToNetworks();
  GameObject* go = GameObject::Create("AdsManager");
  AdsManager* ads = go->AddComponentWith<AdsManager>(
      [&](AdsManager& a) { ApplySettings(a, applied, global, options.noAds); });
  // A copy that removed itself builds nothing more.
  if (AdsManager::Instance == ads) BuildAdOverlays(*ads);
  return ads;
}

}  // namespace hl
