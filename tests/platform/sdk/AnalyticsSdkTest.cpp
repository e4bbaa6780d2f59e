/*
 * Checks the analytics events file, which holds one JSON object per line, when its last line is
 * torn or its size limit is reached, and the setting that supplies that limit. The SDK keeps
 * static state, so the fixture resets it before and after each test and points it at a file in a
 * temporary folder. Tests log events, then read the file back and parse its lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AnalyticsSettings.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {
using testing::ReadAll;

// A closing newline adds no empty line, while a last line without one still counts, so the size of
// the result is the number of records, torn ones included.
std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream in(ReadAll(path));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class AnalyticsSdkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AnalyticsSdk::Reset();
    AnalyticsSdk::Configure(events, DependencyStatus::Available, 0.0f);
    // A fixed clock keeps the output the same on each run.
    AnalyticsSdk::SetTimestampSource([] { return std::string("2026-01-01 10:00:00"); });
  }
  void TearDown() override { AnalyticsSdk::Reset(); }

  // Declared before the path, which is built from it during construction.
  testing::TempDataFolder folder;
  std::string events = folder.File("analytics.jsonl");
};

TEST_F(AnalyticsSdkTest, AnEventAfterATornLineStartsALineOfItsOwn) {
  testing::WriteRaw(events, "{\"time\":\"2026-01-01 09:00:00\",\"event\":\"Level_st");  // killed mid-write
  AnalyticsSdk::LogEvent("AR_start_1");
  AnalyticsSdk::LogEvent("AR_complete_1", "place", 1);
  const std::vector<std::string> lines = Lines(events);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "AR_start_1");
  EXPECT_EQ(nlohmann::json::parse(lines[2])["params"]["place"], 1);
}

TEST_F(AnalyticsSdkTest, TheEventsFileIsRotatedBeforeItPassesItsLimit) {
  const std::uint64_t limit = 1000;
  AnalyticsSdk::SetEventsFileLimit(limit);
  int logged = 0;
  while (!std::filesystem::exists(events + ".1")) {
    AnalyticsSdk::LogEvent("Event_" + std::to_string(logged++));
    // Also checked on the pass that rotates: file_size throws for a missing file, so a new file
    // must exist straight after the turn.
    ASSERT_LE(std::filesystem::file_size(events), limit);
    ASSERT_LT(logged, 100) << "never rotated";
  }
  EXPECT_LE(std::filesystem::file_size(events + ".1"), limit);
  // Nothing is lost at the turn: the older file ends where the new one begins.
  std::vector<std::string> all = Lines(events + ".1");
  // Older file first, then the newer one, so that position i must hold Event_i. A lost, repeated
  // or reordered event breaks the match.
  for (const std::string& line : Lines(events)) all.push_back(line);
  ASSERT_EQ(all.size(), static_cast<std::size_t>(logged));
  for (int i = 0; i < logged; ++i)
    EXPECT_EQ(nlohmann::json::parse(all[static_cast<std::size_t>(i)])["event"], "Event_" + std::to_string(i));
}

TEST(AnalyticsSettings, AnUnusableLimitIsReportedAndTheDefaultKept) {
  // A sound value is tried first, which shows that the setting is read at all and the default
  // below is a real fallback.
  EXPECT_EQ(AnalyticsSettings::FromText(R"({"events_file_max_bytes": 65536})", "a.json").eventsFileMaxBytes,
            65536u);
  for (const char* text :
       {"", "[]", "{}", R"({"events_file_max_bytes": 10})", R"({"events_file_max_bytes": -5})",
        R"({"events_file_max_bytes": "big"})", R"({"events_file_max_bytes": 1e12})"}) {
    // Cleared for each text, so a report left by the previous one cannot satisfy the check. The
    // numbers fail on both sides of the range: 10 and -5 are too small, 1e12 too large.
    Debug::ClearDiagnostics();
    EXPECT_EQ(AnalyticsSettings::FromText(text, "a.json").eventsFileMaxBytes,
              AnalyticsSdk::kDefaultEventsFileLimit)
        << text;
    EXPECT_TRUE(testing::DiagnosticsMention("a.json")) << text;
  }
}

}  // namespace
}  // namespace hl
