#pragma once
// The rewarded contract of the advertising facade as the menu's reward buttons use it: is a video loaded;
// reward kind 1, the grant handler added to the success notification, the video shown; the handler takes
// itself off when it runs. The buttons go through this view rather than AdsManager::Instance so that a test
// can stand in for the networks (a video that is loaded, a reward that arrives or never does). The default
// view forwards to the facade and reads "no video" while there is none.
#include "services/AdsManager.h"

namespace hl {

class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;

  virtual bool IsRewardedLoaded();
  virtual void ShowRewardedAd(int type);
  // The facade's onAdSuccess, or null without a facade.
  virtual OnAdSuccess* SuccessNotification();
  virtual void SetRewardType(int index);

  static RewardedVideo& Facade();
  static RewardedVideo& Or(RewardedVideo* chosen) { return chosen ? *chosen : Facade(); }

  // Asks for a video whose earned reward calls owner->grant once. A grant still waiting from a video that
  // was closed unwatched is replaced, never doubled. False, subscribing nothing, when no video is loaded.
  template <class C>
  bool Request(C* owner, void (C::*grant)()) {
    if (!IsRewardedLoaded()) return false;
    OnAdSuccess* success = SuccessNotification();
    if (!success) return false;
    success->Remove(owner, grant);
    SetRewardType(1);
    success->Add(owner, grant);
    ShowRewardedAd(0);
    return true;
  }
  // Takes owner->grant off the notification (the grant's first step, and when its button goes away).
  template <class C>
  void Release(C* owner, void (C::*grant)()) {
    if (OnAdSuccess* success = SuccessNotification()) success->Remove(owner, grant);
  }
};

}  // namespace hl
