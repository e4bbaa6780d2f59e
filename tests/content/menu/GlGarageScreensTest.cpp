// The garage and the customization screen as a player sees them in a 1280x720 window, over the showroom;
// the frames are written to /tmp/hoverline_garage.png, /tmp/hoverline_garage_buy.png and
// /tmp/hoverline_customize.png for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/menu/HomeScreensBuilder.h"
#include "menu/CustItemBtn.h"
#include "menu/TopBar.h"
#include "menu/support/GarageScene.h"
#include "platform/render/Display.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Screenshot.h"
#include "platform/window/Window.h"
#include "support/TestWindow.h"

namespace hl {
namespace {

Color PixelAt(const std::vector<std::uint8_t>& pixels, int x, int y) {
  const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * 1280u + static_cast<std::size_t>(x)) * 4u];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
}

// How much of a box round the screen's middle differs from the showroom's empty backdrop: the car.
float CarCoverage(const std::vector<std::uint8_t>& pixels, const std::vector<std::uint8_t>& empty) {
  int differing = 0, total = 0;
  for (int y = 250; y < 470; y += 4)
    for (int x = 460; x < 820; x += 4) {
      const Color a = PixelAt(pixels, x, y), b = PixelAt(empty, x, y);
      differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f;
      ++total;
    }
  return static_cast<float>(differing) / static_cast<float>(total);
}

TEST(GlGarageScreens, TheCarStandsLitInTheMiddleWithThePanelsAroundIt) {
  std::unique_ptr<Window> window = testing::OpenTestWindow("garage test", 1280, 720);
  if (!window) GTEST_SKIP() << "no OpenGL 3.3 context could be created (SDL_VIDEODRIVER=offscreen)";
  Display::SetSize(1280, 720);
  Screen::SetSize(1280, 720);
  GlRenderer* renderer = nullptr;
  {
    testing::GarageScene scene({{0, 0, true}, {1500, 5, false}},
                               [&](Engine& e) { renderer = &e.AddSystem<GlRenderer>(); });
    ASSERT_TRUE(renderer->ok());
    // A returning player: the top bar with the balances is over the panels.
    scene.Build([](PlayerData& p) { p.isTutorialCompleted = true; });
    scene.manager->Top_obj = BuildTopBar().bar;
    std::vector<std::uint8_t> empty, garage, forSale, customize;
    scene.Frames(1);
    ASSERT_TRUE(renderer->ReadPixels(0, 0, 1280, 720, empty));  // before the car has arrived
    ASSERT_TRUE(scene.SettleCar());
    scene.manager->OpenGarage();
    scene.Frames(40);
    ASSERT_TRUE(renderer->ReadPixels(0, 0, 1280, 720, garage));
    Screenshot::WritePng("/tmp/hoverline_garage.png", 1280, 720, garage);
    EXPECT_GT(CarCoverage(garage, empty), 0.3f) << "the car fills the middle";

    scene.garage().NextCar();
    ASSERT_TRUE(scene.SettleCar());
    ASSERT_TRUE(renderer->ReadPixels(0, 0, 1280, 720, forSale));
    Screenshot::WritePng("/tmp/hoverline_garage_buy.png", 1280, 720, forSale);
    EXPECT_GT(CarCoverage(forSale, empty), 0.3f) << "the next car fills the middle";
    scene.garage().PreviousCar();
    ASSERT_TRUE(scene.SettleCar());

    scene.garage().OpenCustomize();
    scene.Frames(30);
    scene.customization().InitializeCategory(static_cast<int>(ItemType::Wrap));
    scene.customization().Items[3]->SelectItem();
    scene.Frames(320);  // the camera glides into the category's angle
    ASSERT_TRUE(renderer->ReadPixels(0, 0, 1280, 720, customize));
    Screenshot::WritePng("/tmp/hoverline_customize.png", 1280, 720, customize);
    EXPECT_GT(CarCoverage(customize, empty), 0.2f) << "the car is still in view from the wrap's angle";
  }
  Screen::Reset();
}

}  // namespace
}  // namespace hl
