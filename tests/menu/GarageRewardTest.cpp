// Unlocking a car with a rewarded video, through the advertising facade over the stand-in networks: the
// car becomes the player's and that is saved at once, so it is still theirs after a restart.
#include <gtest/gtest.h>

#include <string>

#include "content/AdOverlayBuilder.h"
#include "menu/support/GarageScene.h"
#include "platform/device/Device.h"
#include "platform/sdk/AdNetworkSdk.h"
#include "platform/sdk/HouseAdOverlay.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/sdk/VideoAdsSdk.h"
#include "progress/Cars.h"
#include "services/AdsManager.h"

namespace hl {
namespace {
using testing::GarageScene;

class GarageRewardTest : public ::testing::Test {
 protected:
  GarageRewardTest() {
    Device::SetReachabilityForTests(NetworkReachability::ReachableViaLocalAreaNetwork);
    AdNetworkSdk::Reset();
    VideoAdsSdk::Reset();
    AdNetworkBehaviour quick;
    quick.initSeconds = 0.1f;
    quick.loadSeconds = 0.2f;
    quick.rewardedSeconds = 1.0f;
    AdNetworkSdk::Configure(quick);
    VideoAdsBehaviour video;
    video.initSeconds = 0.1f;
    video.loadSeconds = 0.2f;
    video.videoSeconds = 1.0f;
    VideoAdsSdk::Configure(video);
  }
  ~GarageRewardTest() override {
    // The queue is drained while the networks are not yet reset and the scene still exists;
    // members are destroyed after this body has run.
    if (SdkDispatcher* dispatcher = SdkDispatcher::Current()) dispatcher->Drain();
    AdNetworkSdk::Reset();
    VideoAdsSdk::Reset();
    Device::SetReachabilityForTests(std::nullopt);
  }

  // Kept out of the constructor so that each test picks the moment when loading can start.
  void MakeAds() {
    GameObject* go = GameObject::Create("AdsManager");
    ads = go->AddComponentWith<AdsManager>([&](AdsManager& a) {
      a._globalManager = &scene.data.globalManager;
      a.gameId = "1234567";
      a.PrimoRewardedID = "unit/rewarded";
      a.InterstitialStaticID = "unit/static";
    });
    BuildAdOverlays(*ads);
  }
  // Tests the condition before each frame and once more after the last, so something that comes
  // true on the final frame still counts.
  template <class F>
  bool FramesUntil(F condition, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      scene.Frames(1);
    }
    return condition();
  }

  // Car 0 is free and owned. Car 1 is locked and costs 9000 silver and 50 gold; the first test
  // empties the purse, which rules out an ordinary purchase.
  GarageScene scene{{{0, 0, true}, {9000, 50, false}}};
  AdsManager* ads = nullptr;
};

TEST_F(GarageRewardTest, AWatchedVideoUnlocksTheCarOnDisplayAndSavesItAsTheSelectedCar) {
  scene.Build([](PlayerData& p) { p.TotalSilver = p.TotalGold = 0; });
  MakeAds();
  ASSERT_TRUE(scene.SettleCar());
  scene.manager->OpenGarage();
  scene.Frames(30);
  Garage& g = scene.garage();
  scene.Tap(*g.NextBtn);
  ASSERT_TRUE(scene.SettleCar());
  ASSERT_TRUE(FramesUntil([&] { return ads->IsRewardedLoaded(); }, 600)) << "no rewarded video loaded";
  scene.Tap(*g.BuyPortion->transform().Find("WatchVideoBtn")->gameObject()->GetComponent<Button>());
  // Three waits for three moments: the overlay comes up, it goes away, and the reward unlocks the
  // car, which need not happen in the same frame as the closing.
  ASSERT_TRUE(FramesUntil([] { return HouseAdOverlay::Current() != nullptr; }, 400)) << "no video came up";
  ASSERT_TRUE(FramesUntil([] { return HouseAdOverlay::Current() == nullptr; }, 400))
      << "the video never ended";
  ASSERT_TRUE(FramesUntil([&] { return scene.car(1)._cardata.isUnlocked; }, 100)) << "no reward";

  EXPECT_EQ(scene.player().SelectedCar, 1);
  EXPECT_EQ(g.ClaimedCarIndex, 1);
  EXPECT_EQ(scene.player().TotalSilver, 0) << "a video costs nothing";
  EXPECT_FALSE(g.BuyPortion->activeSelf());
  EXPECT_TRUE(g.PlayBtn->activeSelf());
  EXPECT_FALSE(ads->onAdSuccess.HasHandlers()) << "the garage took its handler back";
  // As a restart would read them.
  GlobalManager fresh;
  // A second manager reads the profile from disk, so values held in memory alone could not satisfy
  // the check.
  fresh.GetFromJson();
  EXPECT_EQ(fresh.playerData.SelectedCar, 1);
  const std::string carFile = testing::ReadAll(scene.folder.File(scene.car(1).JsonName + ".json"));
  EXPECT_NE(carFile.find("\"isUnlocked\": true"), std::string::npos);
}

TEST_F(GarageRewardTest, WithNoVideoLoadedTheButtonDoesNothing) {
  scene.Build();
  ASSERT_TRUE(scene.SettleCar());
  scene.manager->OpenGarage();
  scene.Frames(30);
  Garage& g = scene.garage();
  scene.Tap(*g.NextBtn);
  ASSERT_TRUE(scene.SettleCar());
  // The order matters: made before SettleCar, the ads could finish loading during the frames that
  // run there.
  MakeAds();  // just made: nothing has loaded yet
  ASSERT_FALSE(ads->IsRewardedLoaded());
  scene.Tap(*g.BuyPortion->transform().Find("WatchVideoBtn")->gameObject()->GetComponent<Button>());
  // A tap that was remembered could bring up a video once one had loaded, so time passes before
  // the checks.
  scene.Frames(200);
  EXPECT_EQ(HouseAdOverlay::Current(), nullptr);
  EXPECT_FALSE(scene.car(1)._cardata.isUnlocked);
  EXPECT_FALSE(ads->onAdSuccess.HasHandlers());
}

}  // namespace
}  // namespace hl
