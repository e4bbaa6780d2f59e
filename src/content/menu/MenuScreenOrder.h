#pragma once
// Sort orders of the main menu's canvases, bottom to top: the panels over the showroom's 3D picture, the
// top bar over the panels, dialogs over both, the notification pop-up and the loading screen over all.
namespace hl {

struct MenuScreenOrder {
  static constexpr int kPanel = 10;  // home, garage, customization, mode and level selection, settings, shop
  static constexpr int kRewards = 20;  // the home's fuel, free-reward, daily and more-games column
  static constexpr int kTopBar = 50;
  static constexpr int kPopup = 55;   // the daily calendar and the more-games panel, over the top bar
  static constexpr int kDialog = 60;  // the quit confirmation
  static constexpr int kNotification = 80;
  static constexpr int kLoading = 100;
};

}  // namespace hl
