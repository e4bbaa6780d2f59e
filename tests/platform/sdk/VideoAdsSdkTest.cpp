/*
 * Drives the static VideoAdsSdk from initialization through loading and showing to the finish
 * report, and checks the refusals along the way. RecordingListener turns each callback into a
 * short line in the fixture's log, and the tests wait for those lines because callbacks come later
 * and on another thread. A show needs a loaded placement and a load needs a finished
 * initialization, so the order of calls matters.
 */
#include "AdSdkTestScene.h"
#include "platform/ui/Button.h"

namespace hl {
namespace {

// Records every callback of the video network with the thread it came on.
class RecordingListener : public VideoAdsListener {
 public:
  explicit RecordingListener(AdCallbackLog& log) : log(log) {}
  void OnInitializationComplete() override { log.Add("init complete"); }
  void OnInitializationFailed(VideoAdsError e, const std::string&) override {
    log.Add(std::string("init failed ") + VideoAdsErrorName(e));
  }
  void OnPlacementReady(const std::string& id) override { log.Add("ready " + id); }
  void OnPlacementLoadFailed(const std::string& id, VideoAdsError e, const std::string&) override {
    log.Add("load failed " + id + " " + VideoAdsErrorName(e));
  }
  void OnPlacementStart(const std::string& id) override { log.Add("start " + id); }
  void OnPlacementFinish(const std::string& id, FinishState s) override {
    log.Add("finish " + id + " " + FinishStateName(s));
  }
  void OnPlacementError(const std::string& id, VideoAdsError e, const std::string&) override {
    log.Add("show error " + id + " " + VideoAdsErrorName(e));
  }

 private:
  // Held by reference, so the log has to outlive the listener.
  AdCallbackLog& log;
};

class VideoAdsTest : public AdSdkTest {
 protected:
  RecordingListener listener{log};

  // Both waits are needed: a Load before initialization ends in NotInitialized, and a Show before
  // the placement is ready ends in NotReady.
  void InitializeAndLoad(const std::string& placement) {
    VideoAdsSdk::Initialize("1234567", true, &listener);
    WaitFor("init complete");
    VideoAdsSdk::Load(placement);
    WaitFor("ready " + placement);
  }
};

TEST_F(VideoAdsTest, InitializationNeedsAGameIdAndLoadsNeedTheInitialization) {
  // Registered by hand because this Load comes before the first Initialize, which is what passes
  // the listener in elsewhere.
  VideoAdsSdk::AddListener(&listener);
  VideoAdsSdk::Load("video");
  WaitFor("load failed video NotInitialized");
  VideoAdsSdk::Initialize("", true, &listener);
  WaitFor("init failed InvalidArgument");
  EXPECT_FALSE(VideoAdsSdk::IsInitialized());
  VideoAdsSdk::Initialize("1234567", true, &listener);  // adding the same listener twice is harmless
  WaitFor("init complete");
  // The same listener has been handed over three times by now, yet the callback is logged once.
  EXPECT_EQ(log.Count("init complete"), 1);
  EXPECT_TRUE(VideoAdsSdk::IsTestMode());
  VideoAdsSdk::Load("nonsense");
  WaitFor("load failed nonsense InvalidPlacement");
  VideoAdsSdk::SetLoadFailure("video", true);
  VideoAdsSdk::Load("video");
  WaitFor("load failed video NoFill");
  EXPECT_FALSE(VideoAdsSdk::IsReady("video"));
  EXPECT_TRUE(log.AllOffThread(mainThread));
}

TEST_F(VideoAdsTest, PlacementLoadsShowsAndReportsHowItFinished) {
  InitializeAndLoad("video");
  EXPECT_TRUE(VideoAdsSdk::IsReady("video"));
  VideoAdsSdk::Show("video");
  // Read with no frame in between, so Show has to put the overlay up before it returns.
  HouseAdOverlay* overlay = HouseAdOverlay::Current();
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(VideoAdsSdk::IsReady("video")) << "a shown placement must load again";
  EXPECT_EQ(overlay->spec().badge, "Test Ad");
  WaitFor("start video");
  Tap(CentreOf(*overlay->skipButton()));
  WaitFor("finish video Skipped");

  VideoAdsSdk::Load("rewardedVideo");
  WaitFor("ready rewardedVideo");
  EXPECT_TRUE(VideoAdsSdk::IsRewardedPlacement("rewardedVideo"));
  // With game time stopped, the ad can reach Completed only if its length is counted in real time.
  Time::SetTimeScale(0.0f);
  VideoAdsSdk::Show("rewardedVideo");
  ASSERT_NE(HouseAdOverlay::Current(), nullptr);
  WaitFor("finish rewardedVideo Completed");
  EXPECT_EQ(log.Count("finish rewardedVideo Completed"), 1);
  EXPECT_EQ(HouseAdOverlay::Current(), nullptr);
  EXPECT_TRUE(log.AllOffThread(mainThread));
}

TEST_F(VideoAdsTest, ShowingAPlacementThatIsNotReadyReportsAnErrorAndShowsNothing) {
  InitializeAndLoad("video");
  VideoAdsSdk::Show("rewardedVideo");
  WaitFor("show error rewardedVideo NotReady");
  VideoAdsSdk::Show("elsewhere");
  WaitFor("show error elsewhere InvalidPlacement");
  EXPECT_EQ(HouseAdOverlay::Current(), nullptr);
  VideoAdsSdk::Show("video");
  VideoAdsSdk::Load("rewardedVideo");
  WaitFor("ready rewardedVideo");
  VideoAdsSdk::Show("rewardedVideo");
  WaitFor("show error rewardedVideo AlreadyShowing");
  // A show refused because another ad is up does not use up the loaded one.
  EXPECT_TRUE(VideoAdsSdk::IsReady("rewardedVideo"));
  EXPECT_EQ(log.Count("start rewardedVideo"), 0);
  VideoAdsSdk::RemoveListener(&listener);
  log.Clear();
  // No line is expected here, so there is nothing to wait for; the frames after the skip give a
  // stray callback time to arrive.
  HouseAdOverlay::Current()->Skip();
  Frames(5);
  EXPECT_EQ(log.Count("finish video Skipped"), 0) << "a removed listener hears nothing";
}

}  // namespace
}  // namespace hl
