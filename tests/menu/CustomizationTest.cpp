// The customization screen on the showroom car: previews, buying with silver at a touch, applying, the
// wrap and paint exclusion, and the applied look coming back when a category or the screen is left. Items
// are touched through their buttons, as a finger does.
#include <gtest/gtest.h>

#include <string>

#include "content/cars/WheelSetModels.h"
#include "menu/CustItemBtn.h"
#include "menu/support/GarageScene.h"
#include "platform/render/MeshRenderer.h"
#include "progress/CarCustomizer.h"
#include "progress/Cars.h"
#include "progress/InventoryQV.h"

namespace hl {
namespace {
using testing::GarageScene;

// Opens the customization screen through the garage's own button, then offers short helpers so
// that a test reads as a list of touches. Unlocked and Selected read the car's saved data, while
// body and MountedWheels read what is on show. The two sides are kept apart because a locked item
// can show on the model while the saved data still has it locked.
class CustomizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.Build([&](PlayerData& p) { p.TotalSilver = silver; });
    ASSERT_TRUE(scene.SettleCar());
    scene.manager->OpenGarage();
    scene.Frames(30);
    scene.Tap(*Find<Button>(scene.garage(), "Panel/SelectorBtns/CustomizeBtn"));
    scene.Frames(30);
    ASSERT_TRUE(screen().canvas->IsVisible()) << "the customization screen is open";
  }

  // Returns null when the path or the component is missing. The calls below dereference the result
  // straight away, so their paths must match the panel's layout.
  template <class T>
  static T* Find(Component& root, const std::string& path) {
    Transform* t = root.transform().Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
  }
  Customization& screen() { return scene.customization(); }
  Garage& garage() { return scene.garage(); }
  CarCustomizer& car() { return *garage().carCustomizer; }
  CarDataQV& saved() { return car().car_SO->_cardata; }
  const InventoryQV& inventory() { return scene.data.cars.Inventory(); }
  Material& body() { return *car().carBody_mat; }

  // IndexOf gives the position used both for the screen's category buttons and for the car's saved
  // categories, so the two lists must keep the same order.
  void Category(ItemType type) {
    scene.Tap(*screen().categories[static_cast<std::size_t>(IndexOf(type))].Btn);
    scene.Frames(2);
  }
  void Touch(int item) {
    scene.Tap(*screen().Items[static_cast<std::size_t>(item)]->gameObject()->GetComponent<Button>());
    scene.Frames(3);  // a wheel set arrives on a later frame
  }
  void Apply() { scene.Tap(*screen().ApplyItemBtn); }
  bool Unlocked(ItemType type, int i) {
    return saved()
        .categories[static_cast<std::size_t>(IndexOf(type))]
        .UnlockItems[static_cast<std::size_t>(i)];
  }
  int Selected(ItemType type) {
    return saved().categories[static_cast<std::size_t>(IndexOf(type))].SelectedIndex;
  }
  bool ApplyEnabled() { return screen().ApplyItemBtn->interactable(); }
  std::string MountedWheels() { return garage().Wheel ? garage().Wheel->name : std::string(); }
  // Wheel sets are told apart by name, so a throwaway set of the style is built to learn the name
  // to expect, then destroyed.
  static std::string WheelSetName(int style) {
    GameObject* probe = WheelSetModels::Build(style, nullptr);
    std::string name = probe->name;
    Destroy(probe);
    return name;
  }

  int silver = 5000;
  GarageScene scene{{{0, 0, true}}};
};

TEST_F(CustomizationTest, TouchingTheItemBeingPreviewedDoesNothingEvenWhenLocked) {
  // With no silver the first touch can preview the wrap but not buy it. Silver is handed over
  // before the second touch, so that an unwanted purchase would be affordable and would show.
  scene.player().TotalSilver = 0;
  Category(ItemType::Wrap);
  Touch(2);
  EXPECT_EQ(body().mainTexture, inventory().Wrap(2)->_object) << "previewed";
  EXPECT_FALSE(Unlocked(ItemType::Wrap, 2));
  scene.player().TotalSilver = 5000;
  Touch(2);
  EXPECT_EQ(scene.player().TotalSilver, 5000) << "the second touch buys nothing";
  EXPECT_FALSE(Unlocked(ItemType::Wrap, 2));
  EXPECT_FALSE(ApplyEnabled());
}

TEST_F(CustomizationTest, ALockedWrapBoughtWithTheLastSilverIsPreviewedUntilTheScreenIsLeft) {
  const int price = inventory().Wrap(1)->silverPrice;
  // The exact price is pinned because the player gets just that much: 300 - 300 leaves 0, the
  // boundary at which a purchase must still go through.
  ASSERT_EQ(price, 300);
  scene.player().TotalSilver = 300;
  Category(ItemType::Wrap);
  Touch(1);
  EXPECT_EQ(scene.player().TotalSilver, 0);
  EXPECT_TRUE(Unlocked(ItemType::Wrap, 1));
  EXPECT_EQ(Selected(ItemType::Wrap), 1) << "an unlocked item is the selected one in the file";
  EXPECT_TRUE(ApplyEnabled());
  EXPECT_FALSE(screen().Items[1]->LockObj->activeSelf());
  // Read from disk before Apply is touched: the purchase itself must have written the selection.
  const std::string file = testing::ReadAll(scene.folder.File(car().car_SO->JsonName + ".json"));
  EXPECT_NE(file.find("\"SelectedIndex\": 1"), std::string::npos);

  scene.Tap(*Find<Button>(screen(), "Panel/BackBtn"));
  scene.Frames(30);
  EXPECT_FALSE(screen().canvas->IsVisible());
  EXPECT_TRUE(garage().canvas->IsVisible());
  EXPECT_EQ(body().mainTexture, car().car_SO->DefaultTexture) << "the applied body again";
  EXPECT_EQ(body().color, car().car_SO->DefaulColor);
}

// Applying one kind leaves the other at item 0: with wrap 2 applied paint is at 0, then paint 3
// puts wrap back to 0 and clears isWrapApplied.
TEST_F(CustomizationTest, AWrapThenAPaintLeavesThePaintAndClearsTheWrap) {
  Category(ItemType::Wrap);
  Touch(2);
  Apply();
  EXPECT_TRUE(saved().isWrapApplied);
  EXPECT_EQ(Selected(ItemType::Paint), 0);
  Category(ItemType::Paint);
  Touch(3);
  Apply();
  EXPECT_EQ(Selected(ItemType::Paint), 3);
  EXPECT_EQ(Selected(ItemType::Wrap), 0);
  EXPECT_FALSE(saved().isWrapApplied);
  EXPECT_EQ(body().color, inventory().Paint(3)->color);
  EXPECT_EQ(body().mainTexture, car().car_SO->DefaultTexture);
  // The saved state survives a reload of the file.
  car().car_SO->GetFromJson();
  EXPECT_EQ(Selected(ItemType::Paint), 3);
  EXPECT_FALSE(saved().isWrapApplied);
}

TEST_F(CustomizationTest, ItemZeroAppliesAtOnceAndHidesTheMarker) {
  Category(ItemType::Wheel);
  Touch(1);
  Apply();
  ASSERT_TRUE(screen().SeclectedItemUI->gameObject()->activeSelf());
  EXPECT_EQ(screen().SeclectedItemUI->parent(), &screen().Items[1]->transform());
  // Wheel 2 is touched first so that item 0 differs from both the previewed set and the applied
  // one; no Apply follows it.
  Touch(2);
  Touch(0);
  EXPECT_EQ(garage().appliedCust[ItemType::Wheel].index, 0);
  EXPECT_EQ(Selected(ItemType::Wheel), 0);
  EXPECT_FALSE(screen().SeclectedItemUI->gameObject()->activeSelf());
  EXPECT_FALSE(ApplyEnabled());
  EXPECT_EQ(MountedWheels(), WheelSetName(0));
}

TEST_F(CustomizationTest, LeavingWheelsForDecalsMountsTheAppliedWheelsAgain) {
  Category(ItemType::Wheel);
  Touch(1);
  Apply();
  // Set 4 is previewed over the applied set 1 and never applied, so the change of category has to
  // bring set 1 back.
  Touch(4);
  EXPECT_EQ(MountedWheels(), WheelSetName(4));
  Category(ItemType::Decal);
  scene.Frames(3);
  EXPECT_EQ(MountedWheels(), WheelSetName(1));
  EXPECT_EQ(screen().CurrentType, ItemType::Decal);
  // Every wheel is on an anchor of the car, none left over from the previews.
  int mounted = 0;
  // Sets 1, 4 and 1 again were mounted in turn. One child on each of the four anchors gives 4; a
  // set left behind would raise the sum.
  for (Transform* anchor : {car().Front_Left, car().Front_Right, car().Back_Left, car().Back_Right})
    mounted += anchor->childCount();
  EXPECT_EQ(mounted, 4);
}

// What each category does to the showroom model, seen on the model itself.
struct VisibleCase {
  ItemType type;
  int item;
  // Used as an index into the camera's CamAngles, so the enum and that list share one order.
  MMCamAngles angle;
};

TEST_F(CustomizationTest, EachCategoryVisiblyChangesTheShowroomCarAndMovesTheCamera) {
  const VisibleCase cases[] = {{ItemType::Paint, 2, MMCamAngles::Default},
                               {ItemType::Wheel, 3, MMCamAngles::RightSide},
                               {ItemType::Decal, 2, MMCamAngles::Up},
                               {ItemType::Wrap, 4, MMCamAngles::Back},
                               {ItemType::Suspension, 2, MMCamAngles::LeftSide}};
  for (const VisibleCase& c : cases) {
    SCOPED_TRACE(NameOf(c.type));
    // The screen opens on paint, so the first case needs no category tap, which also checks that
    // starting category.
    if (c.type != ItemType::Paint) Category(c.type);
    Touch(c.item);
    const auto& stations = scene.showroom.cam->CamAngles;
    // The camera moves by being made a child of the station, so its parent tells which view is
    // chosen.
    EXPECT_EQ(scene.showroom.cam->MainCam->parent(), stations[static_cast<std::size_t>(c.angle)].Position);
    switch (c.type) {
      case ItemType::Paint:
        EXPECT_EQ(body().color, inventory().Paint(c.item)->color);
        break;
      case ItemType::Wheel:
        EXPECT_EQ(MountedWheels(), WheelSetName(c.item));
        break;
      case ItemType::Decal: {
        for (Transform* spot : car().decalPos) EXPECT_TRUE(spot->gameObject()->activeSelf());
        Material* decal = car().decalPos[0]->gameObject()->GetComponent<MeshRenderer>()->material();
        EXPECT_EQ(decal->mainTexture, inventory().Decal(c.item)->_object);
        break;
      }
      case ItemType::Wrap:
        EXPECT_EQ(body().mainTexture, inventory().Wrap(c.item)->_object);
        // The colour multiplies the texture, so white shows the wrap with its own colours.
        EXPECT_EQ(body().color, Colors::White);
        break;
      case ItemType::Suspension:
        EXPECT_EQ(car().car_body->localPosition(), inventory().Suspension(c.item)->_object.Pos);
        break;
    }
  }
}

}  // namespace
}  // namespace hl
