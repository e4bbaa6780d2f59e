/*
 * Checks the key-value preferences, which live in prefs.json in the data folder. Prefs is a static
 * front for a PrefsStore, and there is no separate save call: each real change is written at once.
 * Many tests therefore write through Prefs or one store and read through a second store on the
 * same path, which can know only what reached the file. The temporary folder comes first in each
 * test so that the writes land there.
 */
#include <gtest/gtest.h>

#include "platform/storage/Prefs.h"
#include "platform/storage/TextFile.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {
using testing::DiagnosticsMention;
using testing::ReadAll;
using testing::TempDataFolder;
using testing::WriteRaw;

TEST(Prefs, ValuesSurviveAReloadWithTheirKinds) {
  TempDataFolder folder;
  Prefs::SetInt("totalFuel", 20);
  Prefs::SetFloat("Volume", 20.0f);
  // 0.1 has no exact binary form, so the file needs enough digits to give back the identical
  // float.
  Prefs::SetFloat("Sensitivity", 0.1f);
  Prefs::SetString("LikeGame", "yes");

  PrefsStore reloaded(folder.File("prefs.json"));
  EXPECT_EQ(reloaded.GetInt("totalFuel", -1), 20);
  EXPECT_EQ(reloaded.GetFloat("Volume", -1), 20.0f);  // a whole float stays a float
  EXPECT_EQ(reloaded.GetFloat("Sensitivity", -1), 0.1f);
  EXPECT_EQ(reloaded.GetString("LikeGame"), "yes");
  // Wrong-kind getters give the default, as an int key is not a float.
  EXPECT_EQ(reloaded.GetFloat("totalFuel", -1), -1.0f);
  EXPECT_EQ(reloaded.GetInt("Volume", -1), -1);
  EXPECT_EQ(reloaded.GetInt("LikeGame", -1), -1);
  EXPECT_EQ(reloaded.GetString("totalFuel", "d"), "d");
}

TEST(Prefs, DefaultsAndKeys) {
  TempDataFolder folder;
  EXPECT_EQ(Prefs::GetInt("TodayDRClaimed", 7), 7);
  EXPECT_FALSE(Prefs::HasKey("TodayDRClaimed"));
  Prefs::SetInt("TodayDRClaimed", 0);
  EXPECT_TRUE(Prefs::HasKey("TodayDRClaimed"));
  // A stored 0 is a value, not an absence, so the default of 7 is not used.
  EXPECT_EQ(Prefs::GetInt("TodayDRClaimed", 7), 0);
  Prefs::DeleteKey("TodayDRClaimed");
  EXPECT_FALSE(Prefs::HasKey("TodayDRClaimed"));
  Prefs::SetInt("a", 1);
  Prefs::SetString("b", "x");
  Prefs::DeleteAll();
  EXPECT_FALSE(Prefs::HasKey("a"));
  // A fresh store reads the file, which shows that DeleteAll emptied it and not just the memory.
  EXPECT_EQ(PrefsStore(folder.File("prefs.json")).HasKey("b"), false);
}

TEST(Prefs, EveryChangeIsWrittenAndNothingElse) {
  TempDataFolder folder;
  // Captures the count at this point, so writes made earlier in the process do not matter.
  auto writes = [start = TextFile::WriteCount()] { return TextFile::WriteCount() - start; };
  Prefs::SetInt("Sfx", 1);
  EXPECT_EQ(writes(), 1u);
  Prefs::SetInt("Sfx", 1);  // unchanged
  EXPECT_EQ(writes(), 1u);
  Prefs::SetFloat("Sfx", 1.0f);  // same number, different kind: a change
  EXPECT_EQ(writes(), 2u);
  // Removing a key that is not there changes nothing and so costs no write.
  Prefs::DeleteKey("Missing");
  EXPECT_EQ(writes(), 2u);
  Prefs::DeleteKey("Sfx");
  EXPECT_EQ(writes(), 3u);
  Prefs::GetInt("Sfx");
  Prefs::HasKey("Sfx");
  EXPECT_EQ(writes(), 3u);
}

TEST(Prefs, NonFiniteFloatsAreRefused) {
  TempDataFolder folder;
  Prefs::SetFloat("x", 1.5f);
  // JSON has no way to write NaN or infinity; both calls are dropped and the earlier 1.5 stays.
  Prefs::SetFloat("x", std::numeric_limits<float>::quiet_NaN());
  Prefs::SetFloat("x", std::numeric_limits<float>::infinity());
  EXPECT_EQ(PrefsStore(folder.File("prefs.json")).GetFloat("x"), 1.5f);
}

TEST(Prefs, DamagedFileIsKeptAsBadAndTheStoreStartsEmpty) {
  TempDataFolder folder;
  const std::string path = folder.File("prefs.json");
  // The first text is cut off; the other two are valid JSON but not objects, which counts as
  // damage too.
  for (const std::string text : {"{\"totalFuel\": 2", "[1,2]", "\"text\""}) {
    WriteRaw(path, text);
    // Without this, a message from the round before could satisfy the check below.
    Debug::ClearDiagnostics();
    PrefsStore store(path);
    EXPECT_FALSE(store.HasKey("totalFuel")) << text;
    // Each round finds its own text here, so a newer damaged file replaces the older .bad copy.
    EXPECT_EQ(ReadAll(path + ".bad"), text);
    EXPECT_TRUE(DiagnosticsMention("prefs.json")) << text;
    store.SetInt("totalFuel", 3);
    EXPECT_EQ(PrefsStore(path).GetInt("totalFuel"), 3);
  }
}

TEST(Prefs, UnusableMembersAreDroppedAndTheRestKept) {
  TempDataFolder folder;
  const std::string path = folder.File("prefs.json");
  // Lists and booleans are not kinds a preference can have, and 99999999999 is beyond the 32-bit
  // limit of 2147483647.
  const std::string text = R"({"Music": 1, "list": [1], "flag": true, "huge": 99999999999, "name": "x"})";
  WriteRaw(path, text);
  PrefsStore store(path);
  EXPECT_EQ(store.GetInt("Music"), 1);
  EXPECT_EQ(store.GetString("name"), "x");
  EXPECT_FALSE(store.HasKey("list"));
  EXPECT_FALSE(store.HasKey("flag"));
  EXPECT_FALSE(store.HasKey("huge"));
  // The whole original is kept aside even though part of it was usable, so the dropped members are
  // not lost.
  EXPECT_EQ(ReadAll(path + ".bad"), text);
  EXPECT_TRUE(DiagnosticsMention("\"list\""));
}

TEST(Prefs, StaticStoreFollowsTheDataFolder) {
  TempDataFolder first;
  Prefs::Unbind();  // follow the data folder, as the game does
  Prefs::SetInt("Graphics", 2);
  EXPECT_EQ(Prefs::Store().path(), first.File("prefs.json"));
  {
    TempDataFolder second;
    Prefs::Unbind();
    EXPECT_FALSE(Prefs::HasKey("Graphics"));
  }
  // The first folder still exists, as its scope is the outer one. No Unbind follows this Set, so
  // the store has to notice the change of folder by itself.
  DataFolder::Set(first.path());
  EXPECT_EQ(Prefs::GetInt("Graphics"), 2);
}

}  // namespace
}  // namespace hl
