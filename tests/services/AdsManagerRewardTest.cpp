#include <thread>

#include "AdsManagerTestScene.h"

namespace hl {
namespace {

// A watch-a-video button as the screens have it: the grant handler removes itself first, then grants.
struct GrantButton {
  explicit GrantButton(AdsManager* ads) : ads(ads) {}
  AdsManager* ads;
  int grants = 0;
  std::thread::id grantedOn;
  std::uint64_t grantedAt = 0;
  bool overlayUpWhenGranted = false;
  float timeScaleWhenGranted = -1.0f;

  void Ask() {
    ads->RewardTypeIndex = 1;
    ads->onAdSuccess.Add(this, [this] {
      ads->onAdSuccess.RemoveAll(this);
      ++grants;
      grantedOn = std::this_thread::get_id();
      grantedAt = Time::frameCount();
      overlayUpWhenGranted = ads->LoadingADBG->enabled();
      timeScaleWhenGranted = Time::timeScale();
    });
  }
};

class AdsRewardTest : public AdsManagerTest {
 protected:
  // Shows a rewarded video of the given order once it is loaded; true when one came on screen.
  bool Request(int type) {
    if (!FramesUntil([&] { return ads->IsRewardedLoaded(); }, 100)) return false;
    ads->ShowRewardedAd(type);
    PastTheWait();
    return Ad() != nullptr;
  }
};

// The reward is earned on a network's thread; the game hears of it on the main thread, after the player
// is back (overlay gone, time running) and a tenth of a second of game time later.
TEST_F(AdsRewardTest, TheRewardArrivesOnTheMainThreadAfterTheOverlayAndATenthOfASecond) {
  for (int type : {0, 1}) {
    SCOPED_TRACE(type);
    if (!ads) StartAndLoad();
    GrantButton button(ads);
    button.Ask();
    ASSERT_TRUE(Request(type));
    std::uint64_t releasedAt = 0;
    ASSERT_TRUE(FramesUntil(
        [&] {
          if (!releasedAt && !LoadingOverlayUp()) releasedAt = Time::frameCount();
          return button.grants > 0;
        },
        200));
    Frames(10);
    EXPECT_EQ(button.grants, 1);
    EXPECT_EQ(button.grantedOn, mainThread);
    EXPECT_FALSE(button.overlayUpWhenGranted);
    EXPECT_FLOAT_EQ(button.timeScaleWhenGranted, 1.0f);
    EXPECT_GE(button.grantedAt, releasedAt + 5) << "0.1 s of game time after the release";
    EXPECT_FALSE(ads->onAdSuccess.HasHandlers());
  }
}

TEST_F(AdsRewardTest, TwoRequestsInARowAndOneRewardNotifyBothAndOnlyOnce) {
  StartAndLoad();
  GrantButton first(ads), second(ads);
  first.Ask();
  ASSERT_TRUE(Request(0));
  SkipAd();  // no reward
  Frames(10);
  EXPECT_EQ(first.grants, 0);
  second.Ask();
  ASSERT_TRUE(Request(0));
  WatchAd();
  Frames(10);
  EXPECT_EQ(first.grants, 1);
  EXPECT_EQ(second.grants, 1);
  ASSERT_TRUE(Request(0));
  WatchAd();
  Frames(10);
  EXPECT_EQ(first.grants + second.grants, 2) << "each handler left after its call";
}

TEST_F(AdsRewardTest, OnlyRewardKindOneNotifies) {
  StartAndLoad();
  for (int kind : {0, 2, -1}) {
    SCOPED_TRACE(kind);
    GrantButton button(ads);
    button.Ask();
    ads->RewardTypeIndex = kind;
    ASSERT_TRUE(Request(0));
    WatchAd();
    Frames(10);
    EXPECT_EQ(button.grants, 0);
    ads->onAdSuccess.RemoveAll(&button);
  }
}

// Skipped on either network: nothing is granted, and the network's rewarded ad is there again soon.
TEST_F(AdsRewardTest, ASkippedVideoGrantsNothingAndItsPlacementLoadsAgain) {
  StartAndLoad();
  for (int type : {1, 0}) {
    SCOPED_TRACE(type);
    GrantButton button(ads);
    button.Ask();
    ASSERT_TRUE(Request(type));
    SkipAd();
    if (type == 1) {
      EXPECT_EQ(log.Count("finished rewardedVideo Skipped"), 1);
      EXPECT_FALSE(ads->IsReelRewardedLoaded());
      EXPECT_TRUE(FramesUntil([&] { return ads->IsReelRewardedLoaded(); }, 30));
    } else {
      EXPECT_TRUE(FramesUntil([&] { return ads->rewardedAd1 && ads->rewardedAd1->IsLoaded(); }, 30));
    }
    Frames(10);
    EXPECT_EQ(button.grants, 0);
    EXPECT_FALSE(LoadingOverlayUp());
    ads->RemoveRewardHandlers(&button);
    EXPECT_FALSE(ads->onAdSuccess.HasHandlers());
  }
}

// A screen that closes or goes with its scene leaves no handler that a later reward could call.
TEST_F(AdsRewardTest, HandlersOfScreensThatClosedOrWentAreNotCalled) {
  StartAndLoad();
  int closedScreen = 0, goneScreen = 0, liveScreen = 0;
  GameObject* gone = GameObject::Create("gone screen");
  GameObject* live = GameObject::Create("live screen");
  int closedOwner = 0;
  ads->RewardTypeIndex = 1;
  ads->onAdSuccess.Add(&closedOwner, [&] { ++closedScreen; });
  ads->AddRewardHandler(gone, [&] { ++goneScreen; });
  ads->AddRewardHandler(live, [&] { ++liveScreen; });
  ads->RemoveRewardHandlers(&closedOwner);
  Destroy(gone);
  ASSERT_TRUE(Request(0));
  WatchAd();
  Frames(10);
  EXPECT_EQ(closedScreen, 0);
  EXPECT_EQ(goneScreen, 0);
  EXPECT_EQ(liveScreen, 1);
  ads->RemoveRewardHandlers(live);
  EXPECT_FALSE(ads->onAdSuccess.HasHandlers());
}

}  // namespace
}  // namespace hl
