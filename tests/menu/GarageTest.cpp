// The garage on a small catalogue: which car opens, browsing, buying, going home, and never being left
// behind the loading screen when a car or its wheels fail to load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/support/GarageScene.h"
#include "platform/assets/Assets.h"
#include "platform/core/Debug.h"
#include "platform/ui/Text.h"
#include "progress/CarCustomizer.h"
#include "progress/Cars.h"

namespace hl {
namespace {
using testing::CarSpec;
using testing::GarageScene;

// activeInHierarchy is used so that an object under a hidden parent counts as hidden too.
bool Shown(const Button* b) { return b->gameObject()->activeInHierarchy(); }
bool Shown(const GameObject* o) { return o->activeInHierarchy(); }

// Looks for the text inside the collected diagnostic lines. Messages pile up, so clear them first
// when it matters which scene wrote them.
bool Logged(const std::string& part) {
  for (const std::string& line : Debug::Diagnostics())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// Three cars: 0 owned and free, 1 for sale, 2 owned.
std::vector<CarSpec> ThreeCars() { return {{0, 0, true}, {1500, 0, false}, {0, 0, true}}; }

// The browse buttons follow from the position in the list: no Previous on the first car, no Next
// on the last.
struct OpeningCase {
  int selected;
  bool previous, next;
};

TEST(Garage, OpensOnTheSelectedCarWithTheBrowseButtonsItAllows) {
  for (const OpeningCase c :
       {OpeningCase{0, false, true}, OpeningCase{1, true, true}, OpeningCase{2, true, false}}) {
    SCOPED_TRACE(c.selected);
    // All three are owned, since a selected car that is not owned would be replaced by the first
    // owned one.
    GarageScene scene({{0, 0, true}, {0, 0, true}, {0, 0, true}});
    scene.Build([&](PlayerData& p) { p.SelectedCar = c.selected; });
    ASSERT_TRUE(scene.SettleCar());
    Garage& g = scene.garage();
    EXPECT_EQ(Shown(g.PreviousBtn), c.previous);
    EXPECT_EQ(Shown(g.NextBtn), c.next);
    EXPECT_EQ(g.CarName->text, scene.car(c.selected).car_Name);
    EXPECT_EQ(g.carLoadingOperationCount, Garage::kStepsPerCar);
    EXPECT_TRUE(Shown(g.SelectorBtns));
    EXPECT_FALSE(scene.LoadingShown());
    EXPECT_EQ(scene.data.globalManager.userFlow, UserFlow::home);
  }
}

TEST(Garage, TheClassLabelIsTheLetterAndClass) {
  for (const auto& [carClass, label] :
       {std::pair{CarModelClass::A, "A CLASS"}, std::pair{CarModelClass::S, "S CLASS"},
        std::pair{CarModelClass::D, "D CLASS"}}) {
    GarageScene scene(ThreeCars());
    scene.Build();
    ASSERT_TRUE(scene.SettleCar());
    scene.car(0).carClass = carClass;
    // The label is refreshed by calling InitializeCarUI directly, as the class was changed after
    // the car had loaded.
    scene.garage().InitializeCarUI(scene.car(0));
    EXPECT_EQ(scene.garage().carClassName->text, label);
  }
}

// Prices, then the purse before the tap and after it. A refused purchase must leave the purse as
// it was: a price of 300 silver and 5 gold against a purse of 300 and 4 takes nothing, although
// the silver part alone could be paid.
struct BuyCase {
  const char* name;
  int silverPrice, goldPrice, silver, gold;
  bool bought;
  int silverAfter, goldAfter;
};

TEST(Garage, ABuyNeedsBothPartsOfThePriceAndChargesBoth) {
  const BuyCase cases[] = {
      {"500 silver with 500", 500, 0, 500, 0, true, 0, 0},
      {"500 silver with 499", 500, 0, 499, 0, false, 499, 0},
      {"10 gold with 10 and some silver", 0, 10, 300, 10, true, 300, 0},
      {"10 gold with 9", 0, 10, 5000, 9, false, 5000, 9},
      {"both parts, gold short", 300, 5, 300, 4, false, 300, 4},
  };
  for (const BuyCase& c : cases) {
    SCOPED_TRACE(c.name);
    GarageScene scene({{0, 0, true}, {c.silverPrice, c.goldPrice, false}});
    scene.Build([&](PlayerData& p) {
      p.TotalSilver = c.silver;
      p.TotalGold = c.gold;
    });
    ASSERT_TRUE(scene.SettleCar());
    Garage& g = scene.garage();
    scene.manager->OpenGarage();
    scene.Frames(30);
    scene.Tap(*g.NextBtn);
    ASSERT_TRUE(scene.SettleCar());
    ASSERT_TRUE(Shown(g.BuyPortion));
    scene.Tap(*g.BuyPortion->transform().Find("BuyBtn")->gameObject()->GetComponent<Button>());
    EXPECT_EQ(scene.car(1)._cardata.isUnlocked, c.bought);
    EXPECT_EQ(scene.player().TotalSilver, c.silverAfter);
    EXPECT_EQ(scene.player().TotalGold, c.goldAfter);
    EXPECT_EQ(scene.player().SelectedCar, c.bought ? 1 : 0);
    EXPECT_EQ(Shown(g.BuyPortion), !c.bought);
    EXPECT_EQ(Shown(g.PlayBtn), c.bought);
    // Both files say so at once.
    const std::string carFile = testing::ReadAll(scene.folder.File(scene.car(1).JsonName + ".json"));
    EXPECT_EQ(carFile.find("\"isUnlocked\": true") != std::string::npos, c.bought);
    const std::string profile = testing::ReadAll(scene.folder.File(GlobalManager::kFileName));
    // The profile has to name the selected car in both outcomes: 1 after a purchase, 0 after a
    // refusal.
    EXPECT_NE(profile.find("\"SelectedCar\": " + std::to_string(c.bought ? 1 : 0)), std::string::npos);
  }
}

// From car 1, which is for sale, going back shows car 0 again; car 2, which is owned, stays on
// display and becomes the selected one.
TEST(Garage, BackFromACarForSaleReloadsTheClaimedCarAndFromAnOwnedCarKeepsIt) {
  struct Case {
    int browseTo;
    int shownAfter;
  };
  for (const Case c : {Case{1, 0}, Case{2, 2}}) {
    SCOPED_TRACE(c.browseTo);
    GarageScene scene(ThreeCars());
    scene.Build();
    ASSERT_TRUE(scene.SettleCar());
    Garage& g = scene.garage();
    g.Initialize();
    for (int i = 0; i < c.browseTo; ++i) {
      g.NextCar();
      ASSERT_TRUE(scene.SettleCar());
    }
    // A Ref goes empty when its object is destroyed, so a new car built at the same address cannot
    // pass for the old one.
    const Ref<GameObject> before(g.ActiveCar);
    g.BackToHome();
    scene.Frames(30);  // the out-clip
    EXPECT_EQ(scene.manager->CurrentPanel, MenuPanels::Home);
    ASSERT_TRUE(scene.SettleCar());
    EXPECT_EQ(before.Get() == g.ActiveCar, c.browseTo == c.shownAfter) << "a reload only for a car not owned";
    EXPECT_EQ(g.DisplayedCarIndex(), c.shownAfter);
    EXPECT_EQ(g.currentCarIndex, c.shownAfter);
    EXPECT_EQ(scene.player().SelectedCar, c.shownAfter);
  }
}

// What goes wrong, and what the player must see afterwards: a complete car, the buttons, no loading
// screen.
struct FailureCase {
  const char* name;
  int selected;
  std::vector<std::string> failing;  // prefab keys that never load
  bool browseOn;                     // the failure comes when browsing from car 0 to car 1
  int shownAfter;                    // -1: no car at all
};

// When a load fails, the garage falls back to a car it can show complete. Failing wheels count as
// a failure of the whole car, so car 1 gives way to car 0 even if its model loads. With both
// models failing no car is shown, yet the loading screen still has to go.
TEST(Garage, ACarOrWheelSetThatFailsToLoadNeverLeavesThePlayerBehindTheLoadingScreen) {
  const FailureCase cases[] = {
      {"model while browsing", 0, {"showroom/1"}, true, 0},
      {"wheels while browsing", 0, {"wheels/1"}, true, 0},
      {"the selected car at start-up", 1, {"showroom/1"}, false, 0},
      {"the selected car's wheels at start-up", 1, {"wheels/1"}, false, 0},
      {"every car", 1, {"showroom/0", "showroom/1"}, false, -1},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    Debug::ClearDiagnostics();
    GarageScene scene({{0, 0, true}, {0, 0, true}});
    // Car 1 wears wheel set 1, so that its wheels can fail alone.
    scene.car(1).UnlockCustomization(ItemType::Wheel, 1);
    // The wheel unlock has to come before this: at start-up the selected car is the one loaded,
    // and it must ask for wheel set 1.
    scene.Build([&](PlayerData& p) { p.SelectedCar = c.selected; });
    Garage& g = scene.garage();
    if (c.browseOn) {
      ASSERT_TRUE(scene.SettleCar());
    }
    // The failures are set before any further frame runs, so a start-up load still meets them.
    // When browsing, car 0 has already settled, so it is the move to car 1 that fails.
    for (const std::string& key : c.failing) Assets::SetFailure(key, true);
    if (c.browseOn) g.NextCar();
    ASSERT_TRUE(scene.SettleCar(300));
    EXPECT_FALSE(scene.LoadingShown());
    EXPECT_TRUE(Shown(g.SelectorBtns));
    EXPECT_TRUE(Logged("failed to load"));
    EXPECT_EQ(g.DisplayedCarIndex(), c.shownAfter);
    if (c.shownAfter >= 0) {
      EXPECT_EQ(g.currentCarIndex, c.shownAfter);
      EXPECT_EQ(g.CarName->text, scene.car(c.shownAfter).car_Name);
      ASSERT_NE(g.ActiveCar, nullptr);
      EXPECT_TRUE(g.CarParent->gameObject()->activeSelf()) << "the car is on show";
      EXPECT_NE(g.Wheel, nullptr) << "with its wheels";
      // Car 0 is the first of two, so Next shows; it must also answer touches again after the
      // failure.
      EXPECT_EQ(Shown(g.NextBtn), c.shownAfter == 0);
      EXPECT_TRUE(g.NextBtn->interactable());
    } else {
      EXPECT_EQ(g.ActiveCar, nullptr);
      EXPECT_FALSE(Shown(g.PlayBtn)) << "nothing to race";
      EXPECT_FALSE(Shown(g.BuyPortion)) << "nothing to buy";
    }
    EXPECT_EQ(scene.data.globalManager.userFlow, UserFlow::home);
  }
}

TEST(Garage, ASelectedCarOutsideTheCatalogueOrNotOwnedShowsTheFirstOwnedCar) {
  // 42 and 3 lie past the end of a list of three, 3 being the first index too high, and -1 lies
  // before it. 1 is a valid index, but that car is for sale.
  for (int selected : {42, -1, 3, 1}) {
    SCOPED_TRACE(selected);
    GarageScene scene(ThreeCars());
    scene.Build([&](PlayerData& p) { p.SelectedCar = selected; });
    ASSERT_TRUE(scene.SettleCar());
    Garage& g = scene.garage();
    EXPECT_EQ(g.DisplayedCarIndex(), 0);
    EXPECT_EQ(g.currentCarIndex, 0);
    EXPECT_EQ(g.ClaimedCarIndex, 0);
    EXPECT_FALSE(Shown(g.PreviousBtn));
    EXPECT_TRUE(Shown(g.NextBtn));
    EXPECT_FALSE(scene.LoadingShown());
    // The correction is written back to the player, so the unusable index does not stay in the
    // data.
    EXPECT_EQ(scene.player().SelectedCar, 0) << "the owned car on display is the player's";
  }
}

}  // namespace
}  // namespace hl
