#pragma once
// A scene for the timed rewards: a temporary data folder, a profile holder, the analytics reporting into a
// file of its own, a rewarded video the test controls, and a fake wall clock at 10:00:00.
#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/clock/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/tween/TweenSystem.h"
#include "progress/GlobalManager.h"
#include "services/AnalyicsManager.h"
#include "support/FakeRewardedVideo.h"
#include "support/TempDataFolder.h"

namespace hl {

class TimedRewardsTest : public testing::FakeRewardedVideoHolder, public EngineTest {
 protected:
  static DateTime At(int hour, int minute = 0, int second = 0, int day = 23) {
    return *DateTime::FromCivil(2026, 12, day, hour, minute, second);
  }

  testing::TempDataFolder folder;
  ScopedFakeClock clock{At(10)};
  GlobalManager global;

  void SetUp() override {
    engine.AddSystem<SdkDispatcher>();
    engine.AddSystem<TweenSystem>();
    AnalyticsSdk::Reset();
    AnalyticsSdk::Configure(folder.File("analytics.jsonl"), DependencyStatus::Available, 0.0f);
    GameObject::Create("Analytics")->AddComponent<AnalyicsManager>();
    Frames(2);  // the analytics check answers
  }
  void TearDown() override {
    AnalyticsSdk::Reset();
    EngineTest::TearDown();
  }

  // Runs `seconds` of game time in 0.02 s frames.
  void Run(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }
  // The wall clock moves on, then a little over a second of frames lets the countdown look.
  void Later(std::int64_t seconds) {
    clock.Advance(seconds);
    Run(1.1f);
  }
  static std::vector<std::string> Events() { return AnalyticsSdk::ReportedEvents(); }
};

}  // namespace hl
