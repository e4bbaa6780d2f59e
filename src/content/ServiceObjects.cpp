/*
 * Creates the service objects at start-up and keeps the options that shape the advertising one.
 * Set the options before building, because they are read only while the ads manager is made.
 */
#include "content/ServiceObjects.h"

#include "content/AdOverlayBuilder.h"
#include "content/GameData.h"
#include "content/audio/GameAudio.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/AdsSettings.h"
#include "services/AdsManager.h"
#include "services/AnalyicsManager.h"
#include "services/BannerHolder.h"

namespace hl {

namespace {
ServiceOptions& Options() {
  static ServiceOptions options;
  return options;
}
}  // namespace

void SetServiceOptions(const ServiceOptions& options) { Options() = options; }

GameObject* BuildServiceObjects() {
  GameObject* analytics = GameObject::Create("AnalyicsManager");
  analytics->AddComponent<AnalyicsManager>();
  GameData* data = GameData::Current();
  // Without game data the audio and ads builders receive a null global manager.
  GlobalManager* global = data ? &data->globalManager : nullptr;
  BuildGlobalAudioManager(global);
  // The frame behind the banners; a copy made by a later start-up removes itself.
  GameObject::Create("BannerHolder")->AddComponent<BannerHolder>();
  // An ads manager from an earlier start-up is kept, along with the options it was built with.
  if (!AdsManager::Instance) {
    AdsBuildOptions ads;
    ads.noAds = Options().noAds;
    ads.closeAdsBySelf = Options().headless;
    BuildAdsManager(AdsSettings::LoadFromData(), global, ads);
  }
  return analytics;
}

}  // namespace hl
