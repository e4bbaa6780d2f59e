/*
 * Checks how a record travels between memory and its JSON file. Load reports one of three
 * outcomes: Created when there was no file, Loaded when the file replaced the record, and
 * Recovered when the file was unusable and memory won. Calendar, with its ToJson and FromJson
 * pair, is the sample record that goes through all of them.
 */
#include <gtest/gtest.h>

#include "platform/storage/JsonRecord.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {
using testing::DiagnosticsMention;
using testing::ReadAll;
using testing::TempDataFolder;
using testing::WriteRaw;

// The defaults differ from cleared values, so a test can tell a member left alone (3) from one
// reset by a load.
struct Calendar {
  std::string last_RewardTime = "authored";
  std::int32_t rewardCollected = 3;
};

// The order of these assignments is the order in the file, and the expected texts below depend on
// it.
Json ToJson(const Calendar& c) {
  Json j = Json::object();
  j["last_RewardTime"] = c.last_RewardTime;
  j["rewardCollected"] = c.rewardCollected;
  return j;
}

// Returns nothing: a member of the wrong type is noted in the JsonFields, which the caller has to
// check afterwards.
void FromJson(JsonFields& f, Calendar& c) {
  f.Read("last_RewardTime", c.last_RewardTime);
  f.Read("rewardCollected", c.rewardCollected);
}

TEST(JsonRecord, MissingFileIsWrittenFromMemory) {
  TempDataFolder folder;
  Calendar c;
  EXPECT_EQ(JsonRecord::Load(folder.File("c.json"), c, JsonStyle::Compact), RecordLoad::Created);
  EXPECT_EQ(ReadAll(folder.File("c.json")), R"({"last_RewardTime":"authored","rewardCollected":3})");
  EXPECT_TRUE(Debug::Diagnostics().empty());  // a new installation is not a fault
}

TEST(JsonRecord, LoadReplacesTheRecordAndClearsMissingMembers) {
  TempDataFolder folder;
  // The file lacks last_RewardTime, so the load must clear it rather than keep "authored" from
  // memory.
  WriteRaw(folder.File("c.json"), R"({"rewardCollected": 5})");
  Calendar c;
  EXPECT_EQ(JsonRecord::Load(folder.File("c.json"), c, JsonStyle::Compact), RecordLoad::Loaded);
  EXPECT_EQ(c.rewardCollected, 5);
  EXPECT_EQ(c.last_RewardTime, "");
}

TEST(JsonRecord, DamagedFilesAreReportedKeptAsideAndRewrittenFromMemory) {
  struct Case {
    const char* name;
    std::string text;
    const char* problem;
  };
  // The first three fail as JSON, the next two are valid JSON of the wrong shape, and the last is
  // a single byte over the size cap.
  const Case cases[] = {
      {"not JSON", "hello", "not valid JSON"},
      {"truncated", R"({"last_RewardTime": "x", "rewardColl)", "not valid JSON"},
      {"empty", "", "not valid JSON"},
      {"wrong type", R"({"rewardCollected": "three"})", "\"rewardCollected\" should be an integer"},
      {"not an object", "[1]", "expected a JSON object"},
      {"too big", std::string(TextFile::kDefaultMaxBytes + 1, ' '), "bytes"},
  };
  for (const Case& c : cases) {
    TempDataFolder folder;
    const std::string path = folder.File("DailyReward.json");
    WriteRaw(path, c.text);
    Calendar record;
    // 4 is neither the default nor in a file, so finding it in the rewritten file proves that the
    // live record was saved.
    record.rewardCollected = 4;
    EXPECT_EQ(JsonRecord::Load(path, record, JsonStyle::Compact), RecordLoad::Recovered) << c.name;
    EXPECT_EQ(record.rewardCollected, 4) << c.name;  // memory stays as it was
    EXPECT_EQ(ReadAll(path), R"({"last_RewardTime":"authored","rewardCollected":4})") << c.name;
    EXPECT_EQ(ReadAll(path + ".bad"), c.text) << c.name;
    EXPECT_TRUE(DiagnosticsMention("DailyReward.json")) << c.name;
    EXPECT_TRUE(DiagnosticsMention(c.problem)) << c.name;
  }
}

TEST(JsonRecord, SaveIsPrettyOrCompactInFieldOrder) {
  TempDataFolder folder;
  Calendar c;
  ASSERT_TRUE(JsonRecord::Save(folder.File("p.json"), c, JsonStyle::Pretty));
  EXPECT_EQ(ReadAll(folder.File("p.json")),
            "{\n  \"last_RewardTime\": \"authored\",\n  \"rewardCollected\": 3\n}");
  EXPECT_FALSE(JsonRecord::Save(folder.File("no/such.json"), c, JsonStyle::Pretty));
}

TEST(JsonRecord, ParseTextLeavesTheRecordAloneOnFailure) {
  Calendar c;
  std::string problem;
  // The first member is valid and is read before the second one fails; its "x" must still not
  // reach the record.
  EXPECT_FALSE(JsonRecord::ParseText(R"({"last_RewardTime": "x", "rewardCollected": true})", c, problem));
  EXPECT_EQ(c.last_RewardTime, "authored");
  EXPECT_NE(problem.find("rewardCollected"), std::string::npos);
}

}  // namespace
}  // namespace hl
