#pragma once
// The main menu's currency shop: the silver and the gold offers side by side on one horizontal scroller,
// two tab buttons that follow the scroll position (and scroll it when pressed), and free currency for a
// watched rewarded video: freeSilver silver or freeGold gold each time a video's reward is earned.
#include <functional>
#include <string>

#include "menu/Menu.h"
#include "platform/core/MathUtil.h"

namespace hl {

class Button;
class GlobalManager;
class Image;
class RewardedVideo;
class ScrollRect;

class Shop : public Menu {
 public:
  static const int InAnim;   // "ShopIn"
  static const int OutAnim;  // "ShopOut"
  static constexpr const char* kInClip = "ShopIn";
  static constexpr const char* kOutClip = "ShopOut";

  Shop();

  GlobalManager* GM = nullptr;
  ScrollRect* Scroller = nullptr;  // normalised x: 0 the silver offers, 1 the gold offers
  Button* SilverBtn = nullptr;
  Button* GoldBtn = nullptr;
  std::string ActiveBtn;  // tab sprites
  std::string InActiveBtn;
  Color ActiveTint{1.0f, 1.0f, 1.0f, 1.0f};  // and their colours, so that the lit tab stands out
  Color InActiveTint{1.0f, 1.0f, 1.0f, 1.0f};
  int focus = 1;  // 1 silver tab, 2 gold tab
  int freeSilver = 5000;
  int freeGold = 25;

  RewardedVideo* Ads = nullptr;  // the facade unless a test stands in

  // The way back, set by the menu scene to its controller's BackFromShop.
  std::function<void()> BackFromShop;

  void Initialize() override;
  void InitializeUI() {}
  void GoToGoldPackages();
  void GoToSiverPackages();
  void GetScrollPosition(Vector2 pos);
  void WatchAdForFreeSilver();
  void RewardFreeSilver();
  void WatchAdForFreeGold();
  void RewardFreeGold();
  void Back();

  void OnDestroy() override;

 private:
  void ShowTabs(bool goldActive);
  void DropPendingGrants();
};

}  // namespace hl
