// The garage and customization panels, laid out on the 1280x720 reference canvas, must stay usable on
// any phone: every button on screen thumb-sized and apart from the others, the readouts inside the
// screen, the top centre free for the small banner, the balances of the top bar uncovered, and the middle
// free for the car.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/menu/HomeScreensBuilder.h"
#include "menu/CustItemBtn.h"
#include "menu/TopBar.h"
#include "menu/support/GarageScene.h"
#include "platform/ui/Text.h"
#include "support/LayoutChecks.h"

namespace hl {
namespace {
using testing::GarageScene;

using testing::Inside;
using testing::Overlap;
using testing::ScreenRect;
using testing::ScreenSize;

// Runs each test once per screen size. Rectangles are kept in screen pixels, while minimum sizes
// are compared in canvas units after dividing by the scale.
class GarageScreensLayout : public ::testing::TestWithParam<ScreenSize> {
 protected:
  void SetUp() override {
    // The size is set before the scene is built, so that the layout and the scale factor read
    // below belong to this screen.
    Screen::SetSize(GetParam().width, GetParam().height);
    scene.withShop = true;
    scene.Build();
    ASSERT_TRUE(scene.SettleCar());
    scale = scene.garage().canvas->scaleFactor();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    display = {0.0f, 0.0f, w, h};
    // The small banner's strip at the top centre, and the middle of the screen where the car stands.
    banner = {w * 0.5f - 180.0f * scale, h - 70.0f * scale, 360.0f * scale, 70.0f * scale};
    // At 1280x720 and scale 1 the banner spans x 460 to 820 and y 650 to 720, and this box spans x
    // 480 to 800 and y 300 to 450. It reaches 60 below the centre and 90 above it, since y grows
    // upwards.
    middle = {w * 0.5f - 160.0f * scale, h * 0.5f - 60.0f * scale, 320.0f * scale, 150.0f * scale};
    // The top bar stays over every panel: nothing of the panels may hide a balance or the bar's shop button.
    TopBarScreen top = BuildTopBar(true);
    TopBar* bar = top.bar;
    // Takes the rectangle of each value's parent, so the whole box round the number counts as
    // covered ground and not just the text.
    for (Text* value : {bar->GoldValue, bar->SilverValue, bar->FuelValue})
      balances.push_back(
          ScreenRect(*value->transform().parent()->gameObject()->GetComponent<RectTransform>()));
    balances.push_back(ScreenRect(*top.shop));
  }
  void ExpectClearOfTheBalances(const Rect& r, const std::string& what) {
    for (const Rect& balance : balances) EXPECT_FALSE(Overlap(r, balance)) << what << " covers a balance";
  }

  // Filters on activeInHierarchy, so a button under a hidden parent is left out even if it is
  // active itself.
  std::vector<Button*> ShownButtons(Component& panel) {
    std::vector<Button*> all, shown;
    panel.gameObject()->GetComponentsInChildren<Button>(all);
    for (Button* b : all)
      if (b->gameObject()->activeInHierarchy()) shown.push_back(b);
    return shown;
  }
  void ExpectUsable(Component& panel, const char* state) {
    const std::vector<Button*> buttons = ShownButtons(panel);
    // Without this check a panel showing no buttons would pass, as the loop below would have
    // nothing to test.
    ASSERT_FALSE(buttons.empty()) << state;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const Rect r = ScreenRect(*buttons[i]);
      const std::string& name = buttons[i]->gameObject()->name;
      EXPECT_TRUE(Inside(r, display)) << state << ": " << name << " off screen";
      // Dividing by the scale gives canvas units: at scale 1.5 a button must be at least 131.25
      // pixels wide to reach 87.5.
      EXPECT_GE(r.width / scale, 87.5f) << state << ": " << name;
      EXPECT_GE(r.height / scale, 87.5f) << state << ": " << name;
      EXPECT_FALSE(Overlap(r, banner)) << state << ": " << name << " under the banner";
      EXPECT_FALSE(Overlap(r, middle)) << state << ": " << name << " over the car";
      ExpectClearOfTheBalances(r, std::string(state) + ": " + name);
      // Starting at i + 1 tests each pair once and never a button against itself; five buttons
      // give ten pairs.
      for (std::size_t j = i + 1; j < buttons.size(); ++j)
        EXPECT_FALSE(Overlap(r, ScreenRect(*buttons[j])))
            << state << ": " << name << " overlaps " << buttons[j]->gameObject()->name;
    }
  }
  // A readout must fit inside its own box as well as the screen, so text spilling out of its plate
  // or button fails even when it is still visible.
  void ExpectReadout(const Component& text, const Rect& within, const char* what) {
    const Rect r = ScreenRect(text);
    EXPECT_TRUE(Inside(r, within)) << what;
    EXPECT_TRUE(Inside(r, display)) << what;
    EXPECT_FALSE(Overlap(r, banner)) << what << " under the banner";
  }

  // The order matters: the garage opens on the first car, which is owned, and NextCar then has to
  // land on the one for sale.
  GarageScene scene{{{0, 0, true}, {1500, 5, false}}};
  float scale = 1.0f;
  Rect display, banner, middle;
  std::vector<Rect> balances;
};

TEST_P(GarageScreensLayout, TheGarageForAnOwnedCarAndACarForSale) {
  Garage& g = scene.garage();
  scene.manager->OpenGarage();
  scene.Frames(30);
  ExpectUsable(g, "owned car");
  // The plate is the parent of the car's name, and the class name has to lie within that same
  // rectangle.
  const Rect info = ScreenRect(*g.CarName->transform().parent()->gameObject()->GetComponent<RectTransform>());
  for (Text* t : {g.CarName, g.carClassName}) ExpectReadout(*t, info, t->gameObject()->name.c_str());
  ExpectClearOfTheBalances(info, "the car's plate");
  for (Button* b : ShownButtons(g)) EXPECT_FALSE(Overlap(info, ScreenRect(*b))) << b->gameObject()->name;

  g.NextCar();
  // The new car has to settle before the buy portion is checked and measured.
  ASSERT_TRUE(scene.SettleCar());
  ASSERT_TRUE(g.BuyPortion->activeInHierarchy());
  ExpectUsable(g, "car for sale");
  const Rect buy = ScreenRect(*g.BuyPortion->GetComponent<RectTransform>());
  for (Text* t : {g.SilverPriceTxt, g.GoldPriceVal}) ExpectReadout(*t, buy, t->gameObject()->name.c_str());
  // Checks the whole buy portion against the car's space, since ExpectUsable looks only at the
  // buttons.
  EXPECT_FALSE(Overlap(buy, middle));
}

TEST_P(GarageScreensLayout, CustomizationWithTheLongestItemList) {
  scene.manager->OpenGarage();
  scene.Frames(30);
  scene.garage().OpenCustomize();
  scene.Frames(30);
  Customization& c = scene.customization();
  ASSERT_TRUE(c.canvas->IsVisible());
  // Walks through all the categories, so the one with the longest list is included without being
  // named here.
  for (int k = 0; k < kItemTypeCount; ++k) {
    c.InitializeCategory(k);
    scene.Frames(2);
    // The temporary string lives until the end of this full expression, so its c_str pointer stays
    // valid throughout the call.
    ExpectUsable(c, std::string(NameOf(static_cast<ItemType>(k))).c_str());
    for (CustItemBtn* item : c.Items) {
      if (!item->gameObject()->activeInHierarchy()) continue;
      const Rect button = ScreenRect(*item);
      ExpectReadout(*item->Name, button, "item name");
      // A price is measured only while the item's lock is showing; unlocked items are checked by
      // name alone.
      if (item->LockObj->activeInHierarchy()) ExpectReadout(*item->Price, button, "item price");
    }
  }
}

// The ratios are 16:9, 19.5:9, 4:3 and 5:3, so both wide and narrow layouts are covered, as well
// as a screen smaller than the reference.
INSTANTIATE_TEST_SUITE_P(Screens, GarageScreensLayout,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{2340, 1080},
                                           ScreenSize{1024, 768}, ScreenSize{800, 480}),
                         [](const auto& info) {
                           // Gives names such as 1280x720; gtest accepts only letters, digits and
                           // underscores in them.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace hl
