/*
 * Loads the car and item data through CarCatalog and checks both the shipped content and the
 * loader's refusals. Tests that need altered data take the shipped JSON from Shipped, edit it in
 * memory and pass it as text through Load. Tests of the shipped content itself call LoadDefault
 * instead. Because the edits start from real data and pick cars and items by index, a change to
 * the shipped files can break tests here as well as a change to the loader.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "content/TextureLibrary.h"
#include "platform/storage/ContentPaths.h"
#include "progress/CarCatalog.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {
using testing::ReadAll;

// Parses the file anew on each call, so a caller may damage its copy without touching another's.
// The parse result is dereferenced unchecked: the shipped file has to be valid JSON.
Json Shipped(const char* file) { return *ParseJsonText(ReadAll(ContentPaths::PathFor(file))); }

// Turns the edited JSON back into text so that it passes through the loader's own parsing and
// checks. The two short names are what the error messages begin with, which is why the expected
// texts say "cars.json:" and not a full path.
bool Load(CarCatalog& catalog, const Json& cars, const Json& inventory, std::string* error) {
  return catalog.LoadFromText(JsonToText(cars), "cars.json", JsonToText(inventory), "inventory.json",
                              TextureLibrary::Get, error);
}

TEST(CarCatalog, ShippedCarsAreDistinctAndCarZeroIsFreeAndOwned) {
  CarCatalog catalog;
  std::string error;
  ASSERT_TRUE(catalog.LoadDefault(TextureLibrary::Get, &error)) << error;
  ASSERT_GE(catalog.CarCount(), 6);
  const Cars& first = *catalog.Car(0);
  EXPECT_TRUE(first.NewPlayerData().isUnlocked);
  EXPECT_EQ(first.GoldPrice + first.SilverPrice, 0);
  // Sets drop duplicates, so a set that ends up as large as the car count proves that no two cars
  // share that value.
  std::set<std::string> names, files;
  std::set<CarModelClass> classes;
  std::set<float> speeds, drifts;
  std::set<std::vector<float>> colours;
  for (int i = 0; i < catalog.CarCount(); ++i) {
    const CarModelEntry& e = *catalog.Entry(i);
    EXPECT_EQ(e.model.key, "car/" + std::to_string(i));
    names.insert(e.car->car_Name);
    files.insert(e.car->JsonName);
    classes.insert(e.car->carClass);
    speeds.insert(e.tuning.MaximumSpeed);
    drifts.insert(e.tuning.MaxDrift);
    const Color c = e.car->DefaulColor;
    // Alpha is left out: two cars that differ only in alpha would count as the same colour and
    // fail the test.
    colours.insert({c.r, c.g, c.b});
    ASSERT_TRUE(e.car->DefaultTexture);
    EXPECT_FALSE(e.tuning.GearThresholds.empty());
    // Thresholds are compared as whole numbers and the cast drops the fraction, so a top speed of
    // 210.5 would need a last threshold of 210.
    EXPECT_EQ(e.tuning.GearThresholds.back(), static_cast<int>(e.tuning.MaximumSpeed))
        << "top gear ends at top speed";
    EXPECT_GT(e.tuning.Turn_Sensitivity_Stable, 0.0f);
    EXPECT_GT(e.tuning.MaxReverseTime, 0.0f);
    if (i > 0) {
      EXPECT_FALSE(e.car->NewPlayerData().isUnlocked) << "cars past the first are bought";
      EXPECT_GT(e.car->SilverPrice, 0);
    }
    for (int k = 0; k < kItemTypeCount; ++k) {
      const auto type = static_cast<ItemType>(k);
      // A new player's unlock list may be longer than the inventory's list but not shorter, so
      // each item index has an unlock entry to look up.
      EXPECT_GE(e.car->NewPlayerData().categories[k].UnlockItems.size(),
                static_cast<std::size_t>(catalog.Inventory().ItemCount(type)));
      EXPECT_EQ(e.car->ItemCount(type), catalog.Inventory().ItemCount(type));
    }
  }
  const auto n = static_cast<std::size_t>(catalog.CarCount());
  EXPECT_EQ(names.size(), n);
  EXPECT_EQ(files.size(), n);
  // Names, save files, speeds and colours must differ for every car, while classes and drift
  // values may repeat as long as at least four different ones occur.
  EXPECT_EQ(speeds.size(), n);
  EXPECT_EQ(colours.size(), n);
  EXPECT_GE(classes.size(), 4u);
  EXPECT_GE(drifts.size(), 4u);
  EXPECT_EQ(catalog.CarReferences().size(), n);
}

TEST(CarCatalog, ShippedInventoryHasEveryKindWithAFreeStockItem) {
  CarCatalog catalog;
  ASSERT_TRUE(catalog.LoadDefault(TextureLibrary::Get));
  const InventoryQV& inv = catalog.Inventory();
  struct Need {
    ItemType type;
    int least;
  };
  // The numbers are minimums, so adding items to the shipped inventory keeps the test passing.
  // Removing them below these counts does not.
  for (const Need n : {Need{ItemType::Paint, 6}, Need{ItemType::Wheel, 4}, Need{ItemType::Decal, 5},
                       Need{ItemType::Wrap, 5}, Need{ItemType::Suspension, 4}}) {
    SCOPED_TRACE(std::string(NameOf(n.type)));
    ASSERT_GE(inv.ItemCount(n.type), n.least);
    // Categories are found by position, so the entry at a kind's index has to be of that kind; a
    // reordered file would hand out the wrong items.
    EXPECT_EQ(inv.Customizations[IndexOf(n.type)].itemType, n.type);
    // Item 0 is the stock item and costs nothing, while the loop below requires a price on each
    // later one.
    EXPECT_EQ(inv.Item(n.type, 0)->silverPrice, 0);
    for (int i = 0; i < inv.ItemCount(n.type); ++i) {
      const ItemQV* item = inv.Item(n.type, i);
      EXPECT_EQ(item->type, n.type);
      EXPECT_FALSE(item->Name.empty());
      if (i > 0) {
        EXPECT_GT(item->silverPrice, 0);
      }
    }
  }
  EXPECT_EQ(inv.Wheel(2)->_object.key, "wheels/2");
  EXPECT_EQ(inv.Wrap(2)->_object->name, "wrap_carbon");
  // Compares addresses: the typed accessor and the general one must return the same object, not
  // equal copies.
  EXPECT_EQ(inv.Paint(0), inv.Item(ItemType::Paint, 0));
  // An index outside the list gives null at either end, here 99 past the last wheel and -1 before
  // the first decal.
  EXPECT_EQ(inv.Wheel(99), nullptr);
  EXPECT_EQ(inv.Wrap(1)->type, ItemType::Wrap);
  EXPECT_EQ(inv.Decal(-1), nullptr);
}

// One way to spoil the shipped data. The flag picks which of the two documents the damage function
// receives, and the message is a part of the error that must appear, not its whole text.
struct Rejection {
  const char* name;
  bool inInventory;
  std::function<void(Json&)> damage;
  const char* message;  // the file and the field path
};

TEST(CarCatalog, BrokenDataIsRejectedNamingTheFileAndField) {
  const Rejection cases[] = {
      {"missing name", false, [](Json& j) { j["cars"][1].erase("car_Name"); },
       "cars.json: cars[1].car_Name is missing"},
      {"unknown class", false, [](Json& j) { j["cars"][2]["carClass"] = "Z"; },
       "cars.json: cars[2].carClass is \"Z\", not one of A, B, C, D, S"},
      {"unknown texture", false, [](Json& j) { j["cars"][0]["DefaultTexture"] = "chrome"; },
       "cars.json: cars[0].DefaultTexture is \"chrome\""},
      {"colour out of range", false, [](Json& j) { j["cars"][3]["DefaulColor"][1] = 2; },
       "cars.json: cars[3].DefaulColor[1] is 2"},
      {"shared save file", false, [](Json& j) { j["cars"][4]["JsonName"] = j["cars"][1]["JsonName"]; },
       "cars.json: cars[4].JsonName \"Car_Vortex\" is used by another car"},
      {"profile file", false, [](Json& j) { j["cars"][4]["JsonName"] = "PlayerData"; },
       "cars[4].JsonName \"PlayerData\""},
      {"path in the save name", false, [](Json& j) { j["cars"][1]["JsonName"] = "../x"; },
       "cars[1].JsonName is \"../x\""},
      {"first car not owned", false, [](Json& j) { j["cars"][0]["_cardata"]["isUnlocked"] = false; },
       "cars[0]._cardata.isUnlocked is false"},
      {"no cars", false, [](Json& j) { j["cars"] = Json::array(); }, "cars.json: cars is empty"},
      {"drift grips harder", false, [](Json& j) { j["cars"][1]["tuning"]["MaxDrift"] = 0.5; },
       "cars[1].tuning.MaxDrift is 0.5"},
      {"misspelt tuning", false, [](Json& j) { j["cars"][2]["tuning"]["MaxSpeed"] = 100; },
       "cars[2].tuning.MaxSpeed is not a field"},
      {"gears out of order", false,
       [](Json& j) {
         // The second value is the first to fall below the one before it, so the error points at
         // index 1.
         j["cars"][0]["tuning"]["GearThresholds"] = {20, 10};
       },
       "cars[0].tuning.GearThresholds[1] is 10"},
      {"misspelt opponent setting", false,
       [](Json& j) {
         // The inner braces make a key and value pair, so this assigns an object with one field.
         // The name lacks the leading underscore of the real setting, which the next case uses.
         j["cars"][1]["opponent"] = {{"CanSlowCar", true}};
       },
       "cars[1].opponent.CanSlowCar is not a field"},
      {"opponent band not a flag", false,
       [](Json& j) {
         // The field name is right this time and only the value is wrong: the number 1 is not
         // accepted in place of true.
         j["cars"][2]["opponent"] = {{"_CanSlowCar", 1}};
       },
       "cars[2].opponent._CanSlowCar should be true or false"},
      {"opponent settings not an object", false, [](Json& j) { j["cars"][0]["opponent"] = true; },
       "cars[0].opponent should be an object"},
      {"unknown curve", false, [](Json& j) { j["cars"][0]["tuning"]["timeSpeedCurve"] = "Wobbly"; },
       "cars[0].tuning.timeSpeedCurve is \"Wobbly\""},
      {"ray shorter than hover", false, [](Json& j) { j["cars"][0]["tuning"]["maxGroundDist"] = 1.0; },
       "cars[0].tuning.maxGroundDist must reach further"},
      {"body too long", false, [](Json& j) { j["cars"][5]["body"]["length"] = 30; },
       "cars[5].body.length is 30"},
      {"unknown silhouette", false, [](Json& j) { j["cars"][3]["body"]["silhouette"] = "blimp"; },
       "cars[3].body.silhouette is \"blimp\", not one of wedge, muscle"},
      {"short unlock list", false,
       [](Json& j) {
         // Two entries are too few, since the shipped inventory test demands at least four items
         // of every kind.
         j["newPlayerCategories"][3]["UnlockItems"] = {true, false};
       },
       "newPlayerCategories[3].UnlockItems has 2 entries"},
      {"kinds out of order", false,
       [](Json& j) { std::swap(j["newPlayerCategories"][0], j["newPlayerCategories"][1]); },
       "newPlayerCategories[0].itemType is \"Wheel\" in entry 0"},
      {"selected item locked", false, [](Json& j) { j["newPlayerCategories"][1]["SelectedIndex"] = 2; },
       "newPlayerCategories[1].SelectedIndex names a locked item"},
      {"not an object", false, [](Json& j) { j = "cars"; }, "cars.json: the file should be an object"},
      {"four categories", true, [](Json& j) { j["Customizations"].erase(4); },
       "inventory.json: Customizations has 4 categories"},
      {"empty kind", true, [](Json& j) { j["Customizations"][2]["items"] = Json::array(); },
       "inventory.json: Customizations[2].items is empty"},
      {"priced stock item", true, [](Json& j) { j["Customizations"][1]["items"][0]["silverPrice"] = 50; },
       "inventory.json: Customizations[1].items[0] is the stock item and must be free"},
      {"unknown decal", true, [](Json& j) { j["Customizations"][2]["items"][3]["_object"] = "decal_skull"; },
       "Customizations[2].items[3]._object is \"decal_skull\""},
      {"wild suspension", true,
       [](Json& j) {
         // Only the first component is out of range, so the error has to carry the index inside
         // the vector as well as the item's path.
         j["Customizations"][4]["items"][1]["_object"]["Rot"] = {90, 0, 0};
       },
       "Customizations[4].items[1]._object.Rot[0] is 90"},
      {"negative price", true, [](Json& j) { j["Customizations"][0]["items"][2]["silverPrice"] = -5; },
       "Customizations[0].items[2].silverPrice is -5"},
  };
  for (const Rejection& c : cases) {
    SCOPED_TRACE(c.name);
    // Both documents are read again for each case, so damage from one cannot carry over and cause
    // the next one's error.
    Json cars = Shipped(CarCatalog::kCarsFile), inventory = Shipped(CarCatalog::kInventoryFile);
    c.damage(c.inInventory ? inventory : cars);
    // A new catalog each time makes the IsLoaded check meaningful: a first load that fails must
    // leave it unloaded.
    CarCatalog catalog;
    std::string error;
    EXPECT_FALSE(Load(catalog, cars, inventory, &error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_FALSE(catalog.IsLoaded());
  }
}

TEST(CarCatalog, TextThatIsNotJsonIsRejectedWithItsPlace) {
  CarCatalog catalog;
  std::string error;
  // Both texts are bad here, yet the error names the inventory, so that file is checked before the
  // cars. The empty object is valid JSON and fails only for its missing Customizations.
  EXPECT_FALSE(catalog.LoadFromText("{\"cars\": [", "data/cars.json", "{}", "data/inventory.json",
                                    TextureLibrary::Get, &error));
  EXPECT_NE(error.find("data/inventory.json: Customizations is missing"), std::string::npos) << error;
  // With a good inventory in place, the same cut-off cars text is now what gets reported.
  EXPECT_FALSE(catalog.LoadFromText("{\"cars\": [", "data/cars.json",
                                    JsonToText(Shipped(CarCatalog::kInventoryFile)), "data/inventory.json",
                                    TextureLibrary::Get, &error));
  EXPECT_NE(error.find("data/cars.json: not valid JSON"), std::string::npos) << error;
  // The missing path must come back in the error as it was given. Each expected message differs
  // from the earlier ones, so text left in the shared string could not satisfy this check.
  EXPECT_FALSE(catalog.LoadFromFiles("/nonexistent/cars.json", ContentPaths::PathFor("inventory.json"),
                                     TextureLibrary::Get, &error));
  EXPECT_NE(error.find("/nonexistent/cars.json: cannot read"), std::string::npos) << error;
}

TEST(CarCatalog, AFailedReloadKeepsWhatWasLoaded) {
  CarCatalog catalog;
  ASSERT_TRUE(catalog.LoadDefault(TextureLibrary::Get));
  // Addresses are kept, not copies, because the rule is that pointers handed out before a failed
  // reload still refer to the catalog's current car and inventory.
  Cars* first = catalog.Car(0);
  const InventoryQV* inventory = &catalog.Inventory();
  Json cars = Shipped(CarCatalog::kCarsFile);
  // Q is not among the accepted classes A, B, C, D and S, so this single edit makes the whole
  // reload fail.
  cars["cars"][0]["carClass"] = "Q";
  std::string error;
  EXPECT_FALSE(Load(catalog, cars, Shipped(CarCatalog::kInventoryFile), &error));
  EXPECT_EQ(catalog.Car(0), first);
  EXPECT_EQ(&catalog.Inventory(), inventory);
  EXPECT_EQ(catalog.Car(99), nullptr);
}

TEST(CarCatalog, TheSilhouetteIsReadAndALeftOutOneIsTheWedge) {
  Json cars = Shipped(CarCatalog::kCarsFile);
  // Car 0 loses the field to show the default, while car 1 gets a named value in the same load, so
  // a loader that ignored the field would fail on the second.
  cars["cars"][0]["body"].erase("silhouette");
  cars["cars"][1]["body"]["silhouette"] = "hauler";
  CarCatalog catalog;
  std::string error;
  ASSERT_TRUE(Load(catalog, cars, Shipped(CarCatalog::kInventoryFile), &error)) << error;
  EXPECT_EQ(catalog.Entry(0)->body.silhouette, CarSilhouette::Wedge);
  EXPECT_EQ(catalog.Entry(1)->body.silhouette, CarSilhouette::Hauler);
}

TEST(CarCatalog, TuningLeftOutKeepsTheControllerDefaults) {
  Json cars = Shipped(CarCatalog::kCarsFile);
  // A reference into the document, so the erasures below change the cars that are passed to Load.
  Json& tuning = cars["cars"][0]["tuning"];
  // The hover height and the ground ray are removed together. The loader requires the ray to reach
  // further than the hover height, and the defaults of 5 and 1.5 meet that.
  for (const char* key : {"driveForce", "hoverHeight", "hoverPID", "MinDrift", "MaxDrift", "timeSpeedCurve",
                          "MaxReverseTime", "maxGroundDist"})
    tuning.erase(key);
  CarCatalog catalog;
  std::string error;
  ASSERT_TRUE(Load(catalog, cars, Shipped(CarCatalog::kInventoryFile), &error)) << error;
  const CarTuning& t = catalog.Entry(0)->tuning;
  EXPECT_EQ(t.driveForce, 17.0f);
  EXPECT_EQ(t.hoverHeight, 1.5f);
  EXPECT_EQ(t.maxGroundDist, 5.0f);
  EXPECT_EQ(t.hoverPID.pCoeff, 0.8f);
  EXPECT_EQ(t.MaxDrift, 1.0f);
  EXPECT_EQ(t.timeSpeedCurve, Ease::Linear);
  EXPECT_EQ(t.MaxReverseTime, 0.0f);
  // Cars 5 and 2 were not edited, so these values come from the shipped file and show that car 0's
  // defaults did not spread. Retuning either field in the data means updating the numbers here.
  EXPECT_EQ(catalog.Entry(5)->tuning.timeSpeedCurve, Ease::OutBack);
  EXPECT_EQ(catalog.Entry(2)->tuning.hoverPID.dCoeff, 0.22f);
}

}  // namespace
}  // namespace hl
