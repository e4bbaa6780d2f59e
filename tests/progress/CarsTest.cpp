/*
 * Checks how a car keeps its state in a JSON file. Tests put text in a temporary folder, load it
 * through Initialize or GetFromJson, then compare memory, file and diagnostics. Loading has
 * several outcomes: a missing file is written from memory, an unreadable one is set aside and
 * replaced from memory, and one that disagrees with the catalogue is repaired and saved. Further
 * tests check that changes are saved at once, that refused ones write nothing, and that a failed
 * save does not cost the state in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/storage/TextFile.h"
#include "progress/CarTestData.h"
#include "progress/Cars.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {
using testing::DiagnosticsMention;
using testing::ReadAll;
using testing::WriteRaw;

class CarsTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::SetUpCar(car, *inventory, "Car_Test", false); }
  std::string File() const { return folder.File("Car_Test.json"); }
  // Parses the file afresh instead of asking the car, so a comparison with it shows what really
  // reached the disk.
  CarDataQV Saved() {
    CarDataQV d;
    std::string problem;
    EXPECT_TRUE(ParseCarData(ReadAll(File()), d, problem)) << problem;
    return d;
  }

  testing::TempDataFolder folder;
  std::unique_ptr<InventoryQV> inventory = testing::SmallInventory();
  Cars car;
};

TEST_F(CarsTest, AMissingFileIsWrittenFromMemoryInFieldOrder) {
  car.Initialize();
  EXPECT_TRUE(Debug::Diagnostics().empty());
  const std::string text = ReadAll(File());
  // The 60 characters end inside the first key of the first category, which pins the two-space
  // indentation as well as the order of the leading fields.
  EXPECT_EQ(text.substr(0, 60), "{\n  \"isUnlocked\": false,\n  \"categories\": [\n    {\n      \"item");
  EXPECT_LT(text.find("\"UnlockItems\""), text.find("\"DefaultIndex\""));
  EXPECT_LT(text.find("\"DefaultIndex\""), text.find("\"SelectedIndex\""));
  EXPECT_LT(text.find("\"categories\""), text.find("\"isWrapApplied\""));
  EXPECT_EQ(Saved(), testing::NewPlayerState(false));
}

TEST_F(CarsTest, ASavedStateIsReadBackWhole) {
  CarDataQV state = testing::NewPlayerState(true);
  state.isWrapApplied = true;
  state.categories[3].UnlockItems = {true, false, true};
  state.categories[3].SelectedIndex = 2;
  // Decal 2 is still locked in this state; the load must keep such a DefaultIndex without a
  // diagnostic.
  state.categories[2].DefaultIndex = 2;
  // Any whitespace, as another JSON writer might leave it.
  std::string text = JsonToText(ToJson(state), JsonStyle::Compact);
  WriteRaw(File(), "  \n" + text + "\n\n");
  car.GetFromJson();
  EXPECT_EQ(car._cardata, state);
  EXPECT_TRUE(Debug::Diagnostics().empty());
}

// Loading is all or nothing: one wrong type anywhere, such as the number 1 in a list of booleans,
// rejects the whole file. The diagnostic has to name the field and, for a list, the element.
TEST_F(CarsTest, DamagedFilesAreKeptAsideAndRewrittenFromMemory) {
  struct Case {
    const char* text;
    const char* problem;
  };
  for (const Case& c :
       {Case{"{\"isUnlocked\": tru", "not valid JSON"}, Case{"[1, 2]", "expected a JSON object"},
        Case{"{\"isUnlocked\": 1}", "isUnlocked"}, Case{"{\"categories\": {}}", "categories"},
        Case{"{\"categories\": [{\"UnlockItems\": [true, 1]}]}", "UnlockItems\"[1]"},
        Case{"{\"categories\": [{\"SelectedIndex\": \"2\"}]}", "SelectedIndex"}}) {
    SCOPED_TRACE(c.text);
    Debug::ClearDiagnostics();
    // SetUp leaves this false, and no text here holds a complete true for it, so finding true
    // after the load proves that memory was left alone.
    car._cardata.isUnlocked = true;  // an earlier load left this in memory
    WriteRaw(File(), c.text);
    car.GetFromJson();
    EXPECT_TRUE(car._cardata.isUnlocked);
    EXPECT_TRUE(DiagnosticsMention(File())) << "the diagnostic names the file";
    EXPECT_TRUE(DiagnosticsMention(c.problem));
    // The copy must match the current case, so a .bad file from an earlier case has to be
    // replaced.
    EXPECT_EQ(ReadAll(File() + ".bad"), c.text);
    EXPECT_EQ(Saved(), car._cardata);
  }
}

// Files that parse but disagree with the catalogue are repaired in memory, reported, and saved repaired.
TEST_F(CarsTest, StatesOutsideTheCatalogueAreRepairedWithoutLosingUnlocks) {
  // Each case damages one thing in an otherwise good state, checks what the repair leaves, and
  // names a text the diagnostics must contain.
  struct Case {
    const char* name;
    std::function<void(CarDataQV&)> damage;
    std::function<void(const CarDataQV&)> check;
    const char* warning;
  };
  const Case cases[] = {
      {"selected wrap past the list", [](CarDataQV& d) { d.categories[3].SelectedIndex = 7; },
       [](const CarDataQV& d) { EXPECT_EQ(d.categories[3].SelectedIndex, 0); },
       "categories[3].SelectedIndex"},
      {"negative wheel index", [](CarDataQV& d) { d.categories[1].SelectedIndex = -1; },
       [](const CarDataQV& d) { EXPECT_EQ(d.categories[1].SelectedIndex, 0); },
       "categories[1].SelectedIndex"},
      {"four categories",
       [](CarDataQV& d) {
         // Drops the suspension entry, which the repair must add again from the new player's
         // state. The unlocked decals show that the entries still present are not reset along with
         // it.
         d.categories.resize(4);
         d.categories[2].UnlockItems = {true, true, true};
       },
       [](const CarDataQV& d) {
         ASSERT_EQ(d.categories.size(), 5u);
         EXPECT_EQ(d.categories[2].UnlockItems, (std::vector<bool>{true, true, true}));
         EXPECT_EQ(d.categories[4], testing::NewPlayerState(true).categories[4]);
       },
       "\"categories\" has 4 entries"},
      {"short unlock list keeps its unlocks",
       [](CarDataQV& d) {
         d.categories[0].UnlockItems = {true, false};
       },
       [](const CarDataQV& d) {
         // Paint 1 is unlocked for every new player, so the floor restores it; paint 2 pads as locked.
         EXPECT_EQ(d.categories[0].UnlockItems, (std::vector<bool>{true, true, false}));
       },
       "categories[0].UnlockItems"},
      {"stock item locked", [](CarDataQV& d) { d.categories[2].UnlockItems[0] = false; },
       [](const CarDataQV& d) { EXPECT_TRUE(d.categories[2].UnlockItems[0]); }, "every player has"},
      {"kind number of another entry", [](CarDataQV& d) { d.categories[4].itemType = ItemType::Paint; },
       [](const CarDataQV& d) { EXPECT_EQ(d.categories[4].itemType, ItemType::Suspension); },
       "categories[4].itemType"},
      {"owned car shown as not owned", [](CarDataQV& d) { d.isUnlocked = false; },
       [](const CarDataQV& d) { EXPECT_TRUE(d.isUnlocked); }, "isUnlocked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Debug::ClearDiagnostics();
    // Puts memory back to a new player's state, since the previous case left its repaired state in
    // the same car.
    testing::SetUpCar(car, *inventory, "Car_Test", true);
    CarDataQV state = testing::NewPlayerState(true);
    state.categories[3].UnlockItems = {true, true, true};         // bought wraps must survive every repair
    state.categories[1].UnlockItems = {true, true, false, true};  // longer than the list: kept
    // Runs after the two lists above are set. No case touches those lists, so they can be compared
    // in the same way after every repair.
    c.damage(state);
    WriteRaw(File(), JsonToText(ToJson(state)));
    car.GetFromJson();
    c.check(car._cardata);
    EXPECT_EQ(car._cardata.categories[3].UnlockItems, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(car._cardata.categories[1].UnlockItems, (std::vector<bool>{true, true, false, true}));
    EXPECT_TRUE(DiagnosticsMention(c.warning));
    EXPECT_TRUE(DiagnosticsMention(File()));
    EXPECT_FALSE(std::filesystem::exists(File() + ".bad")) << "a repairable file is not damaged";
    EXPECT_EQ(Saved(), car._cardata) << "the repaired state is saved";
  }
}

TEST_F(CarsTest, ExtraCategoriesAreKept) {
  CarDataQV state = testing::NewPlayerState(false);
  Categories extra;
  // The known kinds are 0 to 4, so this entry lies past the end of the catalogue. It stays as it
  // is and unreported, unlike a wrong kind number on one of the first five entries, which is
  // corrected.
  extra.itemType = static_cast<ItemType>(5);
  extra.UnlockItems = {true};
  state.categories.push_back(extra);
  WriteRaw(File(), JsonToText(ToJson(state)));
  car.GetFromJson();
  EXPECT_EQ(car._cardata, state);
  EXPECT_TRUE(Debug::Diagnostics().empty());
}

TEST_F(CarsTest, UnlockingAWrapSelectsItButLeavesTheWrapFlag) {
  car.Initialize();
  car.UnlockCustomization(ItemType::Wrap, 2);
  CarDataQV saved = Saved();
  EXPECT_EQ(saved.categories[3].UnlockItems, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(saved.categories[3].SelectedIndex, 2);
  EXPECT_FALSE(saved.isWrapApplied);

  car._cardata.isWrapApplied = true;
  // The flag was written straight into memory, so it needs an explicit save. The flag has now been
  // tried as false and as true, and unlocking changes neither.
  car.SaveIntoJson();
  car.UnlockCustomization(ItemType::Wrap, 1);
  EXPECT_TRUE(Saved().isWrapApplied);
  EXPECT_EQ(Saved().categories[3].SelectedIndex, 1);
}

TEST_F(CarsTest, ChangingOperationsSaveAtOnce) {
  car.Initialize();
  car.UnlockCar();
  EXPECT_TRUE(Saved().isUnlocked);
  // In spite of its name, this call changes SelectedIndex. It also accepts an item that is still
  // locked, as suspension 1 is here.
  car.SetDefaultIndex(ItemType::Suspension, 1);
  EXPECT_EQ(Saved().categories[4].SelectedIndex, 1);
  EXPECT_EQ(Saved().categories[4].UnlockItems, (std::vector<bool>{true, false}))
      << "selecting unlocks nothing";
}

TEST_F(CarsTest, IndicesOutsideTheCatalogueAreRefusedAndNothingIsWritten) {
  car.Initialize();
  const CarDataQV before = car._cardata;
  // Counting writes also catches a save of unchanged content, which comparing the file would miss.
  const std::uint64_t writes = TextFile::WriteCount();
  // Index 3 is the first one past the three wraps, just as 2 is for the two wheels below.
  car.UnlockCustomization(ItemType::Wrap, 3);
  car.UnlockCustomization(ItemType::Paint, -1);
  car.SetDefaultIndex(ItemType::Wheel, 2);
  car.SetDefaultIndex(static_cast<ItemType>(5), 0);
  EXPECT_EQ(car._cardata, before);
  EXPECT_EQ(TextFile::WriteCount(), writes);
  EXPECT_TRUE(DiagnosticsMention("UnlockCustomization(Wrap, 3)"));
  EXPECT_TRUE(DiagnosticsMention("unknown item kind 5"));
}

TEST_F(CarsTest, ACatalogueGrownSinceTheSavePadsTheSavedList) {
  car.Initialize();
  // A later version sells a fourth wrap; this car's file still has three entries.
  auto wrap = std::make_unique<WrapQV>();
  // The car reads the catalogue through its pointer, so index 3 is valid at once. The saved list
  // {true, false, false} is first padded with false to four entries, then entry 3 is unlocked.
  inventory->Customizations[3].items.push_back(std::move(wrap));
  car.UnlockCustomization(ItemType::Wrap, 3);
  EXPECT_EQ(Saved().categories[3].UnlockItems, (std::vector<bool>{true, false, false, true}));
}

TEST(CarsFiles, TwoCarsKeepIndependentFiles) {
  testing::TempDataFolder folder;
  auto inventory = testing::SmallInventory();
  {
    // These cars end with the block, so the second pair can learn of the changes from the files
    // alone.
    Cars a, b;
    testing::SetUpCar(a, *inventory, "Car_A", true);
    testing::SetUpCar(b, *inventory, "Car_B", false);
    a.Initialize();
    b.Initialize();
    a.UnlockCustomization(ItemType::Paint, 2);
    b.UnlockCar();
    b.UnlockCustomization(ItemType::Decal, 1);
  }
  // The game is closed, Car_A's file is deleted, and the game starts again.
  std::filesystem::remove(folder.File("Car_A.json"));
  Cars a, b;
  testing::SetUpCar(a, *inventory, "Car_A", true);
  testing::SetUpCar(b, *inventory, "Car_B", false);
  a.Initialize();
  b.Initialize();
  // Paint 2 went with the deleted file, so Car_A is a new player's car again, while Car_B keeps
  // its unlocks.
  EXPECT_EQ(a._cardata, testing::NewPlayerState(true));
  EXPECT_TRUE(b._cardata.isUnlocked);
  EXPECT_EQ(b._cardata.categories[2].SelectedIndex, 1);
  EXPECT_TRUE(std::filesystem::exists(folder.File("Car_A.json")));
}

TEST_F(CarsTest, AFailedSaveIsNotRolledBackByTheNextLoad) {
  car.Initialize();
  // The file's place is taken by a folder: every write fails.
  std::filesystem::remove(File());
  std::filesystem::create_directory(File());
  // The write fails, but the unlock stays in memory. The load that follows must not replace it
  // with an older state, and it reports why it did not read the file.
  car.UnlockCar();
  EXPECT_TRUE(car._cardata.isUnlocked);
  car.GetFromJson();
  EXPECT_TRUE(car._cardata.isUnlocked);
  EXPECT_TRUE(DiagnosticsMention("the last save failed"));
}

}  // namespace
}  // namespace hl
