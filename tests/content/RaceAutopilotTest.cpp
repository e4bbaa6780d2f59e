// Whole races driven by the autopilot, headless, the way `--race MODE:LEVEL --autopilot` plays them: the
// same seed gives the same race, and every level of every mode can be finished.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "RaceSceneHarness.h"
#include "support/AuthoredLevels.h"
#include "platform/core/GameObject.h"
#include "race/GameManager.h"
#include "vehicles/CarController_QV.h"

namespace hl {
namespace {

using testing::RaceSceneHarness;

// A generous cap: the longest layout takes a few minutes of race time, loading and the start sequence a few
// seconds more. Frames are fixed 1/60 s steps with no sleeping.
constexpr long long kRaceFrameCap = 60LL * 60 * 5;
// A few seconds more after the result for the result sequence to run its course.
constexpr long long kAfterFinishFrames = 60 * 4;

std::uint64_t Fnv(std::uint64_t hash, const void* bytes, std::size_t n) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  for (std::size_t i = 0; i < n; ++i) hash = (hash ^ p[i]) * 1099511628211ULL;
  return hash;
}

// The car's pose as exact bits: two runs must agree to the last bit, not within a tolerance.
std::uint64_t PoseHash(const Transform& t) {
  std::uint64_t h = 1469598103934665603ULL;
  const Vector3 p = t.position();
  const Quaternion q = t.rotation();
  const float values[] = {p.x, p.y, p.z, q.w, q.x, q.y, q.z};
  return Fnv(h, values, sizeof(values));
}

struct RaceTrace {
  std::string report;  // the race controller's report as text, finished or not
  std::string runReport;
  std::uint64_t pose = 0;
  long long frames = 0;
};

RaceTrace DriveFor(const std::string& race, unsigned long long seed, long long frames) {
  RaceSceneHarness game(seed);
  RaceTrace trace;
  if (!game.Start(race, true)) return trace;
  // The car releases itself a second after the finish: keep the last pose it had.
  for (long long i = 0; i < frames; ++i) {
    game.Frame();
    if (GameManager* gm = GameManager::Instance)
      if (CarController_QV* car = gm->PlayerCar.Get()) trace.pose = PoseHash(car->transform());
  }
  GameManager* gm = GameManager::Instance;
  if (!gm) {
    ADD_FAILURE() << race << ": no race controller after " << frames << " frames";
    return trace;
  }
  trace.report = JsonToText(ToJson(gm->report), JsonStyle::Compact);
  trace.runReport = JsonToText(RaceRunReportJson(*game.data), JsonStyle::Compact);
  trace.frames = game.frames;
  return trace;
}

TEST(RaceDeterminism, SameSeedSameRaceTwice) {
  // Far enough into the race for the opponents, the nitro and the standings to have done their work.
  const long long frames = 60 * 40;
  for (const char* race : {"Arcade:1", "Arcade:6", "Classic:1", "MegaRamp:1", "ImpossibleTracks:2"}) {
    RaceTrace first = DriveFor(race, 7, frames);
    RaceTrace second = DriveFor(race, 7, frames);
    EXPECT_NE(first.pose, 0u) << race << ": the car was never built";
    EXPECT_EQ(first.report, second.report) << race;
    EXPECT_EQ(first.runReport, second.runReport) << race;
    EXPECT_EQ(first.pose, second.pose) << race << ": the car ended in a different place";
  }
}

TEST(MegaRampJumps, ACarTooSlowForTheGapFallsAndIsPutBackBeforeTheRunUp) {
  // Held to about half its top speed the car comes down short of the first mega gap every time; put
  // back far enough before it, it tries again (and never reaches the finish). At full speed it makes it.
  RaceSceneHarness game(1);
  ASSERT_TRUE(game.Start("MegaRamp:1", true));
  int revives = 0;
  Vector3 last{0.0f};
  for (long long i = 0; i < 60LL * 50 && !RaceRunFinished(); ++i) {
    game.Frame();
    GameManager* gm = GameManager::Instance;
    CarController_QV* car = gm ? gm->PlayerCar.Get() : nullptr;
    if (!car) continue;
    car->MaximumSpeed = car->realMaxSpeed = 50.0f;
    const Vector3 p = car->transform().position();
    if (glm::length(last) > 0.0f && Vec3::Distance(p, last) > 60.0f) ++revives;
    last = p;
  }
  EXPECT_FALSE(RaceRunFinished());
  EXPECT_GE(revives, 2);
}

// Levels the autopilot cannot finish yet, each with why. They still run: one that starts finishing fails
// here until it is taken off the list, so the list can only shrink.
const std::map<std::string, std::string>& KnownUnfinished() {
  static const std::map<std::string, std::string> levels = [] {
    std::map<std::string, std::string> m;
    return m;
  }();
  return levels;
}

class AutopilotFinishes : public ::testing::TestWithParam<std::string> {};

TEST_P(AutopilotFinishes, TheReportSaysTheRaceWasWon) {
  const std::string& race = GetParam();
  RaceSceneHarness game(1);
  const std::vector<std::string> playable = ListPlayableLevels(game.data->modes);
  ASSERT_NE(std::find(playable.begin(), playable.end(), race), playable.end())
      << race << " has no race layout registered";
  const std::string modeName = race.substr(0, race.find(':'));
  const int level = std::stoi(race.substr(race.find(':') + 1));
  const int unlockedBefore = game.data->modes.Find(modeName)->_data.LevelsUnlocked;
  ASSERT_TRUE(game.Start(race, true));
  const bool ended = game.RunUntil(RaceRunFinished, kRaceFrameCap);
  if (ended) game.Frames(kAfterFinishFrames);
  const Json report = RaceRunReportJson(*game.data);
  const Json& result = report["race"];
  const bool won = ended && result.is_object() && result["won"] == true;
  // A --race run plays any level, but the mode's progress moves only by its own rules: only a win on the
  // newest unlocked level opens another.
  const int unlockedAfter = report["modes"][modeName]["LevelsUnlocked"].get<int>();
  if (level == unlockedBefore && won)
    EXPECT_GE(unlockedAfter, unlockedBefore) << race;
  else
    EXPECT_EQ(unlockedAfter, unlockedBefore) << race;
  const auto known = KnownUnfinished().find(race);
  if (known != KnownUnfinished().end()) {
    ASSERT_FALSE(won) << race << " now finishes: take it off the known list";
    GTEST_SKIP() << race << " not finished yet: " << known->second << " (ended: " << ended
                 << ", result: " << JsonToText(result, JsonStyle::Compact) << ")";
  }
  ASSERT_TRUE(ended) << race << ": no result after " << kRaceFrameCap << " frames";
  ASSERT_TRUE(result.is_object()) << race;
  EXPECT_EQ(result["won"], true) << race << ": " << JsonToText(result, JsonStyle::Compact);
  // A podium place wins a race against opponents; alone, the car is first.
  EXPECT_GE(result["place"].get<int>(), 1) << race;
  EXPECT_LE(result["place"].get<int>(), std::min(3, result["cars"].get<int>())) << race;
  EXPECT_GT(result["time"].get<float>(), 0.0f) << race;
}

// The races against opponents stay races: the same autopilot in a car held to a share of its top speed (a
// driver who never quite floors it) loses them. The opponents' pace is fixed against the car as it starts,
// so the handicap comes in only once the race runs.
TEST(RaceAgainstOpponents, ADriverWellOffThePaceLoses) {
  struct Case {
    const char* race;
    float topSpeedShare;
  };
  // Shares that lose with every seed tried, not just this one: the first race, a podium finish against
  // three, forgives the most.
  const Case cases[] = {{"Arcade:1", 0.55f}, {"Arcade:4", 0.8f}, {"Arcade:5", 0.65f}, {"Arcade:6", 0.55f}};
  for (const Case& c : cases) {
    RaceSceneHarness game(1);
    ASSERT_TRUE(game.Start(c.race, true));
    bool handicapped = false;
    const bool ended = game.RunUntil(
        [&] {
          GameManager* gm = GameManager::Instance;
          CarController_QV* car = gm ? gm->PlayerCar.Get() : nullptr;
          if (!handicapped && car && !gm->IsGamePlayHalted) {
            car->MaximumSpeed *= c.topSpeedShare;
            car->realMaxSpeed = car->MaximumSpeed;
            handicapped = true;
          }
          return RaceRunFinished();
        },
        kRaceFrameCap);
    ASSERT_TRUE(ended) << c.race;
    EXPECT_TRUE(handicapped) << c.race;
    const Json result = RaceRunReportJson(*game.data)["race"];
    EXPECT_EQ(result["won"], false) << c.race << ": " << JsonToText(result, JsonStyle::Compact);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, AutopilotFinishes, ::testing::ValuesIn(testing::AuthoredLevels()),
                         [](const auto& info) { return testing::LevelTestName(info.param); });

}  // namespace
}  // namespace hl
