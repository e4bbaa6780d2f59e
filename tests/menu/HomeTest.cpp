// The home panel's store pages open the addresses of data/links.json through the engine's URL opener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuShellFixture.h"
#include "menu/Home.h"
#include "platform/device/Device.h"
#include "services/StoreLinks.h"

namespace hl {
namespace {

class HomeTest : public MenuShellTest {
 protected:
  void SetUp() override {
    MenuShellTest::SetUp();
    // The hook captures this, so it must not outlive the fixture; returning true reports to the
    // caller that the address was opened.
    Device::SetUrlOpenHookForTests([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    // Built without an animator, so a RateUs or MoreGames that wrongly left the panel would show
    // at once, with no frames to run.
    home = MakePanel<Home>("Home", false);
    menu->Home_obj = home;
  }
  void TearDown() override {
    Device::ResetForTests();
    MenuShellTest::TearDown();
  }
  std::vector<std::string> opened;
  Home* home = nullptr;
};

TEST_F(HomeTest, RateUsAndMoreGamesOpenTheStorePagesAndStayOnTheHomePanel) {
  StoreLinks links;
  links.storeWebAddress = "https://play.google.com";
  // The space and the plus are there because both need escaping in a query: they must arrive as
  // %20 and %2B, since a bare plus is commonly read back as a space.
  links.developerPageId = "Hoverline Studio+";
  home->Links = &links;
  Device::SetPackageId("com.hoverline.game");
  menu->OpenHome();
  home->RateUs();
  home->MoreGames();
  EXPECT_EQ(opened,
            (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.hoverline.game",
                                      "https://play.google.com/store/apps/dev?id=Hoverline%20Studio%2B"}));
  EXPECT_EQ(menu->CurrentPanel, MenuPanels::Home);
  EXPECT_TRUE(home->canvas->enabled());
  EXPECT_FALSE(home->IsOptionMade);
}

TEST_F(HomeTest, WithoutUsableLinksNothingIsOpened) {
  StoreLinks broken;  // as a damaged links file leaves it
  // Both casts are needed because the braced list must hold a single type for the loop to deduce
  // it.
  for (const StoreLinks* links :
       {static_cast<const StoreLinks*>(nullptr), static_cast<const StoreLinks*>(&broken)}) {
    home->Links = links;
    home->RateUs();
    home->MoreGames();
  }
  EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace hl
