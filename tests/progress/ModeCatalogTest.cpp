/*
 * Checks the catalogue of game modes built from modes.json: the shipped data, progress through it
 * and the refusal of damaged data. The shipped file is tested as content, for its unlock order,
 * rising rewards and use of the mission and race kinds. Progress is played through from the first
 * mode to the last and read back by a second catalogue. For refusals, one entry of the shipped
 * JSON is altered at a time, and the error must name the place while the catalogue keeps its
 * earlier modes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "platform/storage/ContentPaths.h"
#include "progress/ModeCatalog.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {
using testing::ReadAll;

// Parses the file anew on each call, so a caller can alter the result without touching the next
// one. It relies on the shipped file being present and valid.
Json ShippedModes() { return *ParseJsonText(ReadAll(ContentPaths::PathFor("modes.json"))); }

TEST(ModeCatalog, ShippedModesFormTheUnlockChain) {
  ModeCatalog catalog;
  std::string error;
  ASSERT_TRUE(catalog.LoadDefault(&error)) << error;
  Mode_SO* arcade = catalog.Find(ModeType::Arcade);
  Mode_SO* classic = catalog.Find("Classic");
  Mode_SO* megaRamp = catalog.Find(ModeType::MegaRamp);
  Mode_SO* impossible = catalog.Find("ImpossibleTracks");
  // Checked before use, since the lines below follow these pointers.
  ASSERT_TRUE(arcade && classic && megaRamp && impossible);
  EXPECT_EQ(catalog.Find("Nope"), nullptr);

  // DependentMode points forward, to the mode that opens when this one is finished. The chain runs
  // Arcade, Classic, MegaRamp, ImpossibleTracks and ends in null.
  EXPECT_EQ(arcade->DependentMode, classic);
  EXPECT_EQ(classic->DependentMode, megaRamp);
  EXPECT_EQ(megaRamp->DependentMode, impossible);
  EXPECT_EQ(impossible->DependentMode, nullptr);

  EXPECT_EQ(arcade->_data, (ModeDataToSave{true, 0, 1, 0}));
  for (Mode_SO* m : {classic, megaRamp, impossible}) {
    EXPECT_FALSE(m->GetModeUnlockStatus()) << m->Name();
    EXPECT_EQ(m->TotalLevels, 5) << m->Name();
  }
  EXPECT_EQ(arcade->TotalLevels, 6);
}

TEST(ModeCatalog, ShippedRacesAreConsistent) {
  ModeCatalog catalog;
  ASSERT_TRUE(catalog.LoadDefault());
  std::set<SecondaryMissionType> missions;
  std::set<RaceTypes> arcadeKinds;
  std::set<std::string> jsonNames;
  for (const auto& mode : catalog.Modes()) {
    jsonNames.insert(mode->JsonName);
    EXPECT_FALSE(mode->EventString.empty()) << mode->Name();
    // Levels count from 1, while the Races list in the JSON counts from 0.
    for (int level = 1; level <= mode->TotalLevels; ++level) {
      const Race* race = mode->RaceForLevel(level);
      ASSERT_NE(race, nullptr);
      // The key follows from mode name and level, so the first Arcade race needs "race/Arcade/1".
      // Renaming a mode or moving a race means changing its keys as well.
      EXPECT_EQ(race->race.key, "race/" + std::string(mode->Name()) + "/" + std::to_string(level));
      EXPECT_FALSE(race->Objective.empty());
      missions.insert(race->secondaryMissionType);
      if (mode->Type == ModeType::Arcade) arcadeKinds.insert(race->RaceType);
      // Level 1 has no predecessor to compare with. Silver must rise from level to level, whereas
      // gold may stay the same but not fall.
      if (level > 1) {
        // Harder levels pay more.
        EXPECT_GT(race->SilverReward, mode->RaceForLevel(level - 1)->SilverReward) << mode->Name() << level;
        EXPECT_GE(race->GoldReward, mode->RaceForLevel(level - 1)->GoldReward) << mode->Name() << level;
      }
    }
  }
  // A name used by two modes would leave fewer than four entries in the set.
  EXPECT_EQ(jsonNames.size(), 4u);
  EXPECT_EQ(missions.size(), 7u);  // every side objective is used somewhere
  for (RaceTypes kind :
       {RaceTypes::Sprint, RaceTypes::TimeAttack, RaceTypes::CheckPoints, RaceTypes::Elimination}) {
    EXPECT_TRUE(arcadeKinds.count(kind)) << NameOf(kind);
  }
}

TEST(ModeCatalog, ProgressThroughTheWholeChain) {
  // Created before progress is loaded or recorded, so the files of this test go to a temporary
  // folder.
  testing::TempDataFolder folder;
  ModeCatalog catalog;
  ASSERT_TRUE(catalog.LoadDefault());
  catalog.LoadAllProgress();
  // The order is that of the unlock chain. Apart from Arcade, which starts open, a mode passes the
  // check below only because the wins recorded for the mode before it have opened it.
  for (ModeType type :
       {ModeType::Arcade, ModeType::Classic, ModeType::MegaRamp, ModeType::ImpossibleTracks}) {
    Mode_SO* mode = catalog.Find(type);
    ASSERT_TRUE(mode->GetModeUnlockStatus()) << NameOf(type);
    for (int level = 1; level <= mode->TotalLevels; ++level) ASSERT_TRUE(mode->RecordWin(level));
    EXPECT_EQ(mode->GetCompletionPercentage(), 100);
  }
  // The files hold it all: a fresh catalogue reads the same progress.
  ModeCatalog again;
  ASSERT_TRUE(again.LoadDefault());
  again.LoadAllProgress();
  for (const auto& mode : again.Modes()) EXPECT_EQ(mode->_data.LevelsCompleted, mode->TotalLevels);
}

TEST(ModeCatalog, RejectsBrokenDataNamingTheFieldAndKeepsWhatItHad) {
  struct Case {
    const char* name;
    std::function<void(Json&)> breakIt;
    const char* message;
  };
  // Each entry makes one edit and gives a part of the message it must cause, down to the list
  // index. Arcade has six races, so 7 levels is one too many. Changing the last mode's type to
  // Classic also leaves ImpossibleTracks without a mode, yet the duplicate is what must be named.
  const Case cases[] = {
      {"levels beyond races", [](Json& j) { j["modes"][0]["TotalLevels"] = 7; },
       "modes[0] (Arcade).TotalLevels is 7, outside 0 .. 6"},
      {"negative levels", [](Json& j) { j["modes"][1]["TotalLevels"] = -1; },
       "modes[1] (Classic).TotalLevels"},
      {"unknown race type", [](Json& j) { j["modes"][0]["Races"][2]["RaceType"] = "Drag"; },
       "modes[0] (Arcade).Races[2].RaceType is \"Drag\", not one of"},
      {"unknown mission", [](Json& j) { j["modes"][2]["Races"][0]["secondaryMissionType"] = 3; },
       "modes[2] (MegaRamp).Races[0].secondaryMissionType should be a string"},
      {"unknown mode type", [](Json& j) { j["modes"][3]["Type"] = "Drift"; }, "modes[3].Type is \"Drift\""},
      {"missing dependent", [](Json& j) { j["modes"][1]["DependentMode"] = "Rally"; },
       "modes[1] (Classic).DependentMode \"Rally\""},
      {"self dependent", [](Json& j) { j["modes"][1]["DependentMode"] = "Classic"; },
       "names the mode itself"},
      {"shared JsonName", [](Json& j) { j["modes"][2]["JsonName"] = j["modes"][0]["JsonName"]; },
       "modes[2] (MegaRamp).JsonName \"ArcadeMode\" is used by another mode"},
      {"path in JsonName", [](Json& j) { j["modes"][2]["JsonName"] = "../../etc/x"; },
       "modes[2] (MegaRamp).JsonName"},
      {"duplicate type", [](Json& j) { j["modes"][3]["Type"] = "Classic"; }, "authored twice"},
      {"mode left out", [](Json& j) { j["modes"].erase(3); }, "no mode of Type ImpossibleTracks"},
      {"nothing open", [](Json& j) { j["modes"][0]["_data"]["isModeUnlocked"] = false; },
       "no mode is unlocked"},
      {"open without a level", [](Json& j) { j["modes"][0]["_data"]["LevelsUnlocked"] = 0; },
       "modes[0] (Arcade)._data.LevelsUnlocked must be at least 1"},
      {"missing member", [](Json& j) { j["modes"][0]["Races"][1].erase("Objective"); },
       "modes[0] (Arcade).Races[1].Objective is missing"},
      {"negative reward", [](Json& j) { j["modes"][0]["Races"][1]["SilverReward"] = -5; },
       "SilverReward is -5"},
      {"infinite target", [](Json& j) { j["modes"][0]["Races"][1]["secondaryMissionTargetValue1"] = "inf"; },
       "secondaryMissionTargetValue1 should be a number"},
      {"no list", [](Json& j) { j = Json::object(); }, "modes is missing"},
  };
  for (const Case& c : cases) {
    ModeCatalog catalog;
    // A good load comes first, so that the failed one has something to preserve.
    ASSERT_TRUE(catalog.LoadDefault());
    Mode_SO* arcadeBefore = catalog.Find(ModeType::Arcade);
    Json broken = ShippedModes();
    c.breakIt(broken);
    std::string error;
    EXPECT_FALSE(catalog.LoadFromText(JsonToText(broken), "data/modes.json", &error)) << c.name;
    EXPECT_NE(error.find("data/modes.json: "), std::string::npos) << c.name << ": " << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    // Comparing the pointer, not the content, shows that a failed load does not rebuild the modes,
    // so pointers obtained earlier stay valid.
    EXPECT_EQ(catalog.Find(ModeType::Arcade), arcadeBefore) << c.name;
  }
  ModeCatalog catalog;
  std::string error;
  EXPECT_FALSE(catalog.LoadFromText("{\"modes\": [", "data/modes.json", &error));
  EXPECT_NE(error.find("not valid JSON"), std::string::npos);
  // With no good load before it, a failed one leaves the catalogue unloaded instead of partly
  // filled.
  EXPECT_FALSE(catalog.IsLoaded());
  EXPECT_FALSE(catalog.LoadFromFile("/no/such/modes.json", &error));
  EXPECT_NE(error.find("/no/such/modes.json"), std::string::npos);
}

}  // namespace
}  // namespace hl
