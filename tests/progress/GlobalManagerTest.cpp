/*
 * Exercises the player's profile between memory and its JSON file: first start, loading, repair,
 * currency changes, tutorial flags and failing writes. Each fixture test works in a temporary data
 * folder and often reads the result through a second manager, which proves that the file, not just
 * memory, holds it. Two rules run through the tests. Readable JSON with bad members is repaired
 * member by member from new-player values, while a file that is missing or is no JSON object is
 * written again from memory. A damaged file is kept beside the save under the added ending .bad.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/storage/TextFile.h"
#include "progress/GlobalManager.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {
using testing::DiagnosticsMention;
using testing::ReadAll;
using testing::WriteRaw;

class GlobalManagerTest : public ::testing::Test {
 protected:
  // The write counter is shared by the whole process, so only its growth since writesAtStart says
  // anything about this test.
  std::uint64_t Writes() const { return TextFile::WriteCount() - writesAtStart; }
  std::string SaveText() const { return ReadAll(folder.File("PlayerData.json")); }

  // Declaration order matters: the folder is set up before the manager exists and goes away after
  // it, and the write count is taken last, so it leaves out anything done during construction.
  testing::TempDataFolder folder;
  GlobalManager manager;
  std::uint64_t writesAtStart = TextFile::WriteCount();
};

// Compared character by character, so indentation, member order and each starting value are part
// of the expectation. A change to any of them in the profile has to be repeated here. Other tests
// count on these numbers too, chiefly 2 gold and 100 silver.
constexpr const char* kNewProfile = R"({
  "TotalGold": 2,
  "TotalSilver": 100,
  "TotalFuels": 20,
  "SelectedCar": 0,
  "isSoundOn": true,
  "isMusicOn": true,
  "quality": 1,
  "controlType": 1,
  "isTutorialCompleted": false,
  "isArcadeUITutorialCompleted": false,
  "isStuntUITutorialCompleted": false
})";

TEST_F(GlobalManagerTest, FirstStartWritesTheNewProfileInFieldOrder) {
  manager.Initialize();
  EXPECT_EQ(SaveText(), kNewProfile);
  EXPECT_EQ(Writes(), 1u);
  // A missing file is the normal state of a first start and must not be reported as a problem.
  EXPECT_TRUE(Debug::Diagnostics().empty());
}

TEST_F(GlobalManagerTest, LoadReplacesTheProfileAndAcceptsAnyWhitespace) {
  WriteRaw(folder.File("PlayerData.json"),
           R"({"TotalGold":9,"TotalSilver":-4,"TotalFuels":1,"SelectedCar":3,"isSoundOn":false,)"
           "\n\t"
           R"("isMusicOn":true,"quality":2,"controlType":0,"isTutorialCompleted":true,)"
           R"("isArcadeUITutorialCompleted":true,"isStuntUITutorialCompleted":false})");
  manager.GetFromJson();
  const PlayerData& p = manager.playerData;
  EXPECT_EQ(p.TotalGold, 9);
  // Negative balances are legal and load unchanged; they are not treated as damage.
  EXPECT_EQ(p.TotalSilver, -4);
  EXPECT_EQ(p.SelectedCar, 3);
  EXPECT_FALSE(manager.isSoundOn());
  EXPECT_TRUE(manager.isMusicOn());
  EXPECT_EQ(p.quality, QualitySetting::High);
  EXPECT_EQ(p.controlType, ControlType::Tilt);
  EXPECT_TRUE(p.isArcadeUITutorialCompleted);
  // A file that loads without repair is not written back, even though its layout differs from what
  // a save produces.
  EXPECT_EQ(Writes(), 0u);
}

// A profile in which every member differs from a new player's.
constexpr const char* kOwnProfile =
    R"({"TotalGold":9,"TotalSilver":-4,"TotalFuels":1,"SelectedCar":3,"isSoundOn":false,"isMusicOn":false,)"
    R"("quality":2,"controlType":0,"isTutorialCompleted":true,"isArcadeUITutorialCompleted":true,)"
    R"("isStuntUITutorialCompleted":true})";

// Taking the member as a template argument turns each use into a plain function of one type, which
// lets the table below hold members of different types side by side.
template <auto member>
void TakeNewProfileValue(PlayerData& p) {
  p.*member = PlayerData{}.*member;
}

TEST_F(GlobalManagerTest, AMemberThatCannotBeUsedTakesItsNewProfileValueAndTheRestIsKept) {
  PlayerData own;
  std::string problem;
  // The undamaged profile is the baseline. Since it differs from a new player's in each member, a
  // replaced member and a kept one cannot be confused.
  ASSERT_TRUE(ParsePlayerData(kOwnProfile, own, problem)) << problem;
  struct Case {
    const char* member;
    const char* wrongType;
    const char* outOfRange;  // null for members that have no range to leave
    void (*expect)(PlayerData&);
  };
  // The range column uses values that a careless conversion would let through: 4294967296 cut to
  // 32 bits is 0, 18446744073709551615 becomes -1, and -2147483649 lies one below the smallest
  // 32-bit integer. For the two enumerations, 17 and -1 match no enumerator. Six members have a
  // range and five do not, which makes 6 * 3 + 5 * 2 = 28 damaged files.
  const Case cases[] = {
      {"TotalGold", "\"lots\"", "4294967296", &TakeNewProfileValue<&PlayerData::TotalGold>},
      {"TotalSilver", "1.5", "-2147483649", &TakeNewProfileValue<&PlayerData::TotalSilver>},
      {"TotalFuels", "null", "1e12", &TakeNewProfileValue<&PlayerData::TotalFuels>},
      {"SelectedCar", "[3]", "18446744073709551615", &TakeNewProfileValue<&PlayerData::SelectedCar>},
      {"isSoundOn", "1", nullptr, &TakeNewProfileValue<&PlayerData::isSoundOn>},
      {"isMusicOn", "\"true\"", nullptr, &TakeNewProfileValue<&PlayerData::isMusicOn>},
      {"quality", "\"High\"", "17", &TakeNewProfileValue<&PlayerData::quality>},
      {"controlType", "true", "-1", &TakeNewProfileValue<&PlayerData::controlType>},
      {"isTutorialCompleted", "{}", nullptr, &TakeNewProfileValue<&PlayerData::isTutorialCompleted>},
      {"isArcadeUITutorialCompleted", "0", nullptr,
       &TakeNewProfileValue<&PlayerData::isArcadeUITutorialCompleted>},
      {"isStuntUITutorialCompleted", "[]", nullptr,
       &TakeNewProfileValue<&PlayerData::isStuntUITutorialCompleted>},
  };
  for (const Case& c : cases) {
    Json file = *ParseJsonText(kOwnProfile);
    // The empty value next to "missing" is never stored; that variant erases the member instead.
    std::vector<std::pair<std::string, Json>> variants{{"missing", Json()},
                                                       {"wrong type", *ParseJsonText(c.wrongType)}};
    if (c.outOfRange) variants.emplace_back("out of range", *ParseJsonText(c.outOfRange));
    for (const auto& [how, value] : variants) {
      SCOPED_TRACE(std::string(c.member) + " " + how);
      Json damaged = file;
      if (how == "missing")
        damaged.erase(c.member);
      else
        damaged[c.member] = value;
      // Kept so that the set-aside copy can be compared with exactly what was on disk before the
      // repair.
      const std::string text = damaged.dump();
      WriteRaw(folder.File("PlayerData.json"), text);
      Debug::ClearDiagnostics();
      GlobalManager m;
      m.playerData.TotalGold = 555;  // memory must not leak into the repaired profile
      m.GetFromJson();
      // Just the damaged member may change. With TotalGold damaged, gold goes from 9 to the new
      // player's 2 and the other ten members stay as they were.
      PlayerData expected = own;
      c.expect(expected);
      EXPECT_EQ(m.playerData, expected);
      EXPECT_EQ(ReadAll(folder.File("PlayerData.json.bad")), text);
      ASSERT_EQ(Debug::Diagnostics().size(), 1u);
      EXPECT_NE(Debug::Diagnostics()[0].find(std::string("\"") + c.member + "\""), std::string::npos)
          << Debug::Diagnostics()[0];
      GlobalManager reloaded;  // the repaired profile was saved
      reloaded.GetFromJson();
      EXPECT_EQ(reloaded.playerData, expected);
    }
  }
}

TEST_F(GlobalManagerTest, SeveralDamagedMembersAreNamedInOneLine) {
  // Three kinds of damage at once: quality is out of range, isSoundOn has the wrong type and
  // TotalSilver is absent, as are several more. The one usable value, 40 gold, must survive.
  WriteRaw(folder.File("PlayerData.json"), R"({"TotalGold": 40, "quality": 17, "isSoundOn": "no"})");
  manager.GetFromJson();
  PlayerData expected;
  expected.TotalGold = 40;
  EXPECT_EQ(manager.playerData, expected);
  ASSERT_EQ(Debug::Diagnostics().size(), 1u);
  for (const char* member : {"\"quality\"", "\"isSoundOn\"", "\"TotalSilver\""})
    EXPECT_NE(Debug::Diagnostics()[0].find(member), std::string::npos) << member;
}

TEST_F(GlobalManagerTest, ASelectedCarOutsideTheGarageBecomesTheFirstOwnedCar) {
  struct Case {
    std::int32_t saved;
    std::vector<bool> owned;
    std::int32_t expected;
  };
  // With three cars the valid indices are 0 to 2, so 3 tests the first index past the end. When no
  // car is owned there is nothing to search for and the result is 0.
  const Case cases[] = {{42, {true, false, true}, 0},
                        {-1, {false, true, true}, 1},
                        {3, {false, false, false}, 0},
                        {2, {false, false, true}, 2}};  // a car of the garage is left alone
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    Json file = *ParseJsonText(kOwnProfile);
    file["SelectedCar"] = c.saved;
    WriteRaw(folder.File("PlayerData.json"), file.dump());
    Debug::ClearDiagnostics();
    GlobalManager m;
    const std::vector<bool> owned = c.owned;
    // The roster has to be known before the load, because the load is where the index is checked.
    // The function carries its own copy of the ownership flags.
    m.SetCarRoster(
        {static_cast<int>(owned.size()), [owned](int i) { return owned[static_cast<std::size_t>(i)]; }});
    m.GetFromJson();
    EXPECT_EQ(m.playerData.SelectedCar, c.expected);
    EXPECT_EQ(m.playerData.TotalGold, 9);
    const bool repaired = c.saved != c.expected;
    EXPECT_EQ(Debug::Diagnostics().size(), repaired ? 1u : 0u);
    EXPECT_EQ(DiagnosticsMention("SelectedCar"), repaired);
    // This manager gets no roster, so it shows the number that was saved and not the result of a
    // second repair.
    GlobalManager reloaded;
    reloaded.GetFromJson();
    EXPECT_EQ(reloaded.playerData.SelectedCar, c.expected);
  }
}

TEST_F(GlobalManagerTest, DamagedSaveIsOverwrittenFromMemoryAndKeptAside) {
  manager.playerData.TotalGold = 77;
  // The second and third texts are valid JSON but not objects, and the last is cut off. None has
  // members worth rescuing, so memory wins and the 77 gold is saved over the file.
  for (const std::string text : {"not json at all", "[1, 2]", "\"TotalGold\"", "{\"TotalGold\": 5,"}) {
    WriteRaw(folder.File("PlayerData.json"), text);
    Debug::ClearDiagnostics();
    manager.GetFromJson();
    EXPECT_EQ(manager.playerData.TotalGold, 77) << text;
    EXPECT_NE(SaveText().find("\"TotalGold\": 77"), std::string::npos) << text;
    EXPECT_EQ(ReadAll(folder.File("PlayerData.json.bad")), text);
    EXPECT_TRUE(DiagnosticsMention("PlayerData.json")) << text;
  }
}

TEST_F(GlobalManagerTest, CurrencyOperationsSaveOnceAndRefuseNothing) {
  manager.Initialize();
  // Counting starts again here because Initialize has already written the new profile.
  writesAtStart = TextFile::WriteCount();
  // From 2 gold and 100 silver this leaves -1 and 50. Both balances change in one save; two saves
  // could leave a file with only half of the price paid.
  manager.DeductBothCurrencies(3, 50);
  EXPECT_EQ(manager.playerData.TotalGold, -1);
  EXPECT_EQ(manager.playerData.TotalSilver, 50);
  EXPECT_EQ(Writes(), 1u);
  manager.AddGold(10);
  manager.DeductGold(4);
  manager.AddSilver(-20);
  manager.DeducSilver(5);
  EXPECT_EQ(manager.playerData.TotalGold, 5);
  EXPECT_EQ(manager.playerData.TotalSilver, 25);
  // One write for the joint deduction and one for each of the four single operations.
  EXPECT_EQ(Writes(), 5u);
  GlobalManager reloaded;
  reloaded.GetFromJson();
  EXPECT_EQ(reloaded.playerData, manager.playerData);
}

TEST_F(GlobalManagerTest, BalancesStopAtTheEndsOfTheirRange) {
  manager.playerData.TotalGold = INT32_MAX - 1;
  manager.AddGold(5);
  EXPECT_EQ(manager.playerData.TotalGold, INT32_MAX);
  manager.playerData.TotalSilver = INT32_MIN + 1;
  // Negating INT32_MIN does not fit into 32 bits, so the sum has to be formed in a wider type:
  // (INT32_MIN + 1) - INT32_MIN = 1.
  manager.DeducSilver(INT32_MIN);  // deducting a negative amount credits it
  EXPECT_EQ(manager.playerData.TotalSilver, 1);
  manager.DeductBothCurrencies(INT32_MAX, INT32_MAX);
  manager.DeductBothCurrencies(INT32_MAX, INT32_MAX);
  // Gold goes from INT32_MAX to 0 and then to -INT32_MAX, which still fits. Silver goes from 1 to
  // -2147483646, and the second deduction would leave the range, so it stops at INT32_MIN.
  EXPECT_EQ(manager.playerData.TotalGold, -INT32_MAX);
  EXPECT_EQ(manager.playerData.TotalSilver, INT32_MIN);
}

TEST_F(GlobalManagerTest, CurrencyDisplayIsNotifiedOnlyWhileRegistered) {
  int updates = 0;
  std::int32_t shownGold = 0;
  manager.AddGold(1);  // race scene: no menu, no notification
  // The callback holds references to local variables, so it is cleared again before the test ends.
  manager.SetCurrencyDisplay([&] {
    ++updates;
    shownGold = manager.playerData.TotalGold;
  });
  manager.AddGold(1);
  manager.DeductBothCurrencies(1, 1);
  manager.playerData.isSoundOn = false;  // a settings toggle saves without a notification
  manager.SaveIntoJson();
  manager.MarkTutorialComplete();
  EXPECT_EQ(updates, 2);
  // The balance runs 2, 3, 4, 3. Seeing the last 3 shows that the callback comes after the change,
  // and two updates in all show that the joint deduction notifies once.
  EXPECT_EQ(shownGold, 3);
  manager.ClearCurrencyDisplay();
  manager.AddSilver(1);
  EXPECT_EQ(updates, 2);
}

TEST_F(GlobalManagerTest, TutorialFlagsAreSavedOnceEach) {
  using Mark = void (GlobalManager::*)();
  struct Case {
    Mark mark;
    bool PlayerData::*flag;
  };
  const Case cases[] = {
      {&GlobalManager::MarkTutorialComplete, &PlayerData::isTutorialCompleted},
      {&GlobalManager::MarkTutorialComplete_ArcadeUI, &PlayerData::isArcadeUITutorialCompleted},
      {&GlobalManager::MarkTutorialComplete_StuntUI, &PlayerData::isStuntUITutorialCompleted}};
  for (const Case& c : cases) {
    // A fresh manager that does not load starts with all flags unset, although the previous case
    // has saved its own flag to the same folder.
    GlobalManager m;
    const auto before = TextFile::WriteCount();
    (m.*c.mark)();
    EXPECT_TRUE(m.playerData.*c.flag);
    EXPECT_EQ(TextFile::WriteCount() - before, 1u);
    (m.*c.mark)();
    EXPECT_EQ(TextFile::WriteCount() - before, 1u);  // already set: nothing written
    // The three flags are added as 0 or 1, so a sum of 1 proves that marking one tutorial left the
    // other two alone.
    int set = m.playerData.isTutorialCompleted + m.playerData.isArcadeUITutorialCompleted +
              m.playerData.isStuntUITutorialCompleted;
    EXPECT_EQ(set, 1);
  }
}

TEST_F(GlobalManagerTest, SaveAfterTheFileWasDeletedKeepsTheProfile) {
  manager.Initialize();
  manager.AddGold(50);
  manager.playerData.SelectedCar = 2;
  manager.MarkTutorialComplete();
  std::filesystem::remove(folder.File("PlayerData.json"));

  // 2 + 50 + 5 = 57. A save that first read the missing file back would lose the 50, the selected
  // car and the tutorial flag.
  manager.AddGold(5);  // the credit that asked for the save is kept, and so is the rest
  EXPECT_EQ(manager.playerData.TotalGold, 57);
  GlobalManager reloaded;
  reloaded.GetFromJson();
  EXPECT_EQ(reloaded.playerData.TotalGold, 57);
  EXPECT_EQ(reloaded.playerData.SelectedCar, 2);
  EXPECT_TRUE(reloaded.playerData.isTutorialCompleted);

  // Deleted again, then the menu reloads: the file is written from memory, not from new-player values.
  std::filesystem::remove(folder.File("PlayerData.json"));
  manager.GetFromJson();
  EXPECT_EQ(manager.playerData.TotalGold, 57);
  EXPECT_NE(SaveText().find("\"TotalGold\": 57"), std::string::npos);
}

TEST_F(GlobalManagerTest, FailedSaveIsReportedAndLaterReloadsDoNotRollBack) {
  manager.Initialize();
  const std::string before = SaveText();
  // The save file's name is taken by a folder: every write fails, nothing throws.
  std::filesystem::remove(folder.File("PlayerData.json"));
  std::filesystem::create_directory(folder.File("PlayerData.json"));
  Debug::ClearDiagnostics();
  // The credit counts in memory even though its save fails: 2 + 8 = 10.
  manager.AddGold(8);
  EXPECT_FALSE(manager.SaveIntoJson());
  EXPECT_EQ(manager.playerData.TotalGold, 10);
  EXPECT_TRUE(DiagnosticsMention("PlayerData.json"));

  // Once the disk is writable again, a reload by the menu keeps the newer profile and saves it.
  std::filesystem::remove(folder.File("PlayerData.json"));
  WriteRaw(folder.File("PlayerData.json"), before);
  // The file holds the old 2 gold again. The manager has to remember that its last save failed,
  // otherwise this load would replace 10 with 2.
  manager.GetFromJson();
  EXPECT_EQ(manager.playerData.TotalGold, 10);
  GlobalManager reloaded;
  reloaded.GetFromJson();
  EXPECT_EQ(reloaded.playerData.TotalGold, 10);
}

// Parsing fills the target only when it succeeds: the valid 5 gold is dropped along with the bad
// isSoundOn. An absent member is no failure at this level, so an object with gold alone is
// accepted.
TEST(PlayerData, ParseIsAllOrNothing) {
  PlayerData data;
  data.TotalGold = 123;
  std::string problem;
  EXPECT_FALSE(ParsePlayerData(R"({"TotalGold": 5, "isSoundOn": "yes"})", data, problem));
  EXPECT_EQ(data.TotalGold, 123);
  EXPECT_NE(problem.find("isSoundOn"), std::string::npos);
  EXPECT_TRUE(ParsePlayerData(R"({"TotalGold": 5})", data, problem));
  EXPECT_EQ(data.TotalGold, 5);
}

}  // namespace
}  // namespace hl
