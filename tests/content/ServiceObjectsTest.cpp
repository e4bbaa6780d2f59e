/*
 * Builds the service objects under two sets of options and checks what reaches the ads facade and
 * the two ad SDKs. The options must be set before BuildServiceObjects is called, and each round
 * ends by destroying what it built. The SDK fakes are static, so the fixture resets them on both
 * sides of a test.
 */
#include "TestEngine.h"
#include "content/ServiceObjects.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/AdNetworkSdk.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/sdk/VideoAdsSdk.h"
#include "platform/ui/Canvas.h"
#include "services/AdsManager.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

class ServiceObjectsTest : public EngineTest {
 protected:
  SdkDispatcher& dispatcher = engine.AddSystem<SdkDispatcher>();
  testing::TempDataFolder folder;

  ServiceObjectsTest() {
    AdNetworkSdk::Reset();
    VideoAdsSdk::Reset();
  }
  void TearDown() override {
    // Default options go back first, then the queued callbacks are drained before the SDK state
    // they may touch is reset.
    SetServiceOptions({});
    dispatcher.Drain();
    AdNetworkSdk::Reset();
    VideoAdsSdk::Reset();
    EngineTest::TearDown();
  }
};

// The shipped settings reach the facade; the command line's --no-ads and a headless run reach it too.
TEST_F(ServiceObjectsTest, TheFacadeGetsTheShippedSettingsAndTheCommandLinesChoices) {
  struct Case {
    ServiceOptions options;
    bool adsOff;
    bool adsCloseBySelf;
  };
  for (const Case c : {Case{{false, false}, false, false}, Case{{true, true}, true, true}}) {
    SCOPED_TRACE(c.adsOff ? "--no-ads, headless" : "windowed");
    AdNetworkSdk::Reset();
    SetServiceOptions(c.options);
    BuildServiceObjects();
    AdsManager* ads = AdsManager::Instance;
    ASSERT_NE(ads, nullptr);
    Frames(2);
    EXPECT_EQ(ads->gameObject()->scene(), engine.KeepAliveScene());
    EXPECT_FALSE(ads->isTestAds);
    EXPECT_EQ(ads->SmallBannerID, AdNetworkSdk::kTestBannerId);  // named in the file itself
    EXPECT_FALSE(ads->gameId.empty());
    ASSERT_NE(ads->LoadingADBG, nullptr);
    ASSERT_NE(ads->LoadingBlackADBG, nullptr);
    ASSERT_NE(ads->AppOpenLoadingTxt, nullptr);
    EXPECT_FALSE(ads->LoadingADBG->enabled());
    EXPECT_FALSE(ads->LoadingBlackADBG->enabled());
    EXPECT_EQ(ads->isAdsDisabled, c.adsOff);
    // A negative autoCloseSeconds means an ad does not close by itself, so the sign alone tells
    // the windowed case from the headless one.
    EXPECT_EQ(AdNetworkSdk::Behaviour().autoCloseSeconds >= 0.0f, c.adsCloseBySelf);
    EXPECT_EQ(VideoAdsSdk::Behaviour().autoCloseSeconds >= 0.0f, c.adsCloseBySelf);
    BuildServiceObjects();  // the start-up scene again: the facade stays the one it was
    Frames(1);
    EXPECT_EQ(AdsManager::Instance, ads);
    // A second build keeps an existing facade, so both objects must go before the next case, or
    // its options would be checked against the old one. The frame after the loop lets the
    // destruction take effect.
    for (const auto& object : engine.Objects())
      if (object->name == "AdsManager" || object->name == "AnalyicsManager") Destroy(object.get());
    Frames(1);
  }
}

}  // namespace
}  // namespace hl
