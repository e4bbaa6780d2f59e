/*
 * Drives the analytics manager against the analytics SDK, whose dependency check answers after a
 * set delay of real time. The tests log events before and after that answer, then compare them
 * with the SDK's list of reported events and, in one test, with the JSON line written to a
 * temporary file. SDK state is static, so it is reset before and after every test.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "TestEngine.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/sdk/SdkDispatcher.h"
#include "services/AnalyicsManager.h"

namespace hl {
namespace {

class AnalyticsTest : public EngineTest {
 protected:
  std::filesystem::path file = std::filesystem::temp_directory_path() / "hl_analytics_test.jsonl";
  void SetUp() override {
    engine.AddSystem<SdkDispatcher>();
    // The path is the same for every test, so a file left by an earlier run would otherwise supply
    // the first line that is read back.
    std::filesystem::remove(file);
    AnalyticsSdk::Reset();
    AnalyticsSdk::Configure(file.string(), DependencyStatus::Available, 0.5f);
    // A fixed time lets the written field be compared exactly.
    AnalyticsSdk::SetTimestampSource([] { return std::string("2026-12-23 10:00:00"); });
  }
  void TearDown() override {
    AnalyticsSdk::Reset();
    std::filesystem::remove(file);
    EngineTest::TearDown();
  }
  AnalyicsManager* Make() { return GameObject::Create("Analytics")->AddComponent<AnalyicsManager>(); }
};

TEST_F(AnalyticsTest, EventsBeforeTheDependencyCheckAnswersAreDropped) {
  AnalyicsManager* a = Make();
  Frames(1);
  a->LogEventNoParam("too_early");
  // One frame is 0.02 s, far short of the 0.5 s check.
  EXPECT_FALSE(a->tallyInitialized());
  Frames(30);  // 0.6 s of real time: the check has answered
  EXPECT_TRUE(a->tallyInitialized());
  EXPECT_NE(a->app(), nullptr);
  a->LogEventNoParam("Arcadestart_12");
  a->LogEventNoParam("Complete_Screen3");
  EXPECT_EQ(AnalyticsSdk::ReportedEvents(), (std::vector<std::string>{"Arcadestart_12", "Complete_Screen3"}));
  EXPECT_EQ(AnalyticsSdk::UserProperty(AnalyticsSdk::kSignUpMethodProperty), "Hoverline");
  EXPECT_EQ(AnalyticsSdk::SessionTimeoutMilliseconds(), 30LL * 60 * 1000);

  std::ifstream in(file);
  std::string line;
  // The first line holds the first accepted event, which also shows that "too_early" was not
  // written later from some queue.
  ASSERT_TRUE(std::getline(in, line));
  auto j = nlohmann::json::parse(line);
  EXPECT_EQ(j["event"], "Arcadestart_12");
  EXPECT_EQ(j["time"], "2026-12-23 10:00:00");
}

TEST_F(AnalyticsTest, AFailedCheckMeansNoParameterlessEventsThisRun) {
  // Replaces the configuration from SetUp, and has to do so before the manager is made and asks
  // for the check.
  AnalyticsSdk::Configure(file.string(), DependencyStatus::UnavailableMissing, 0.1f);
  AnalyicsManager* a = Make();
  Frames(30);
  EXPECT_FALSE(a->tallyInitialized());
  a->LogEventNoParam("lost");
  a->LogEventWithParam("with", "level", 3);  // the one-parameter form does not wait for readiness
  EXPECT_EQ(AnalyticsSdk::ReportedEvents(), (std::vector<std::string>{"with"}));
  bool sawError = false;
  for (const auto& d : Debug::Diagnostics()) sawError |= d.find("UnavailableMissing") != std::string::npos;
  EXPECT_TRUE(sawError);
}

TEST_F(AnalyticsTest, OneInstanceSurvivesSceneLoadsAndDuplicatesDestroyThemselves) {
  AnalyicsManager* first = Make();
  Frames(1);
  Ref<AnalyicsManager> second(Make());
  Frames(1);
  EXPECT_EQ(AnalyicsManager::Instance, first);
  EXPECT_FALSE(second);
  Scene* old = engine.ActiveScene();
  Scene* next = engine.CreateScene("Next", 1);
  // The manager was created in this scene, so it survives only if it was moved out of it.
  engine.UnloadScene(old);
  engine.SetActiveScene(next);
  EXPECT_EQ(AnalyicsManager::Instance, first);
  Destroy(first->gameObject());
  Frames(1);
  EXPECT_EQ(AnalyicsManager::Instance, nullptr);
}

}  // namespace
}  // namespace hl
