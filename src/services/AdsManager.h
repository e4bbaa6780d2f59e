#pragma once
// The advertising facade that survives scene loads. The race only asks it for an interstitial at the end of
// a race; the rest of the facade (banners, rewarded videos, the success notification) joins with the
// advertising work.
#include "platform/core/Component.h"

namespace hl {

class AdsManager : public Component {
 public:
  inline static AdsManager* Instance = nullptr;

  bool IsInterstitialLoaded();
  // 0 asks the display network first, 1 the video network.
  void ShowInterstitial(int type);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace hl
