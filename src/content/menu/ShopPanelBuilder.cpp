/*
 * Builds the shop as a plate with two currency tabs above a scroller holding one page per
 * currency. The tabs call the shop to go to a page, and the scroller reports its movement back
 * through GetScrollPosition, so both ways of changing page end in the Shop component. Each page's
 * button asks the shop for a video reward. BackFromShop is left for PlaceMenuRewardScreens to set.
 */
#include "content/menu/ShopPanelBuilder.h"

#include <string>

#include "content/RaceScreensLook.h"
#include "content/menu/MenuData.h"
#include "content/menu/MenuScreenOrder.h"
#include "content/ui/GameSprites.h"
#include "menu/Shop.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace hl {

using namespace screens;

namespace {

constexpr float kWidth = 1000.0f;
constexpr float kHeight = 500.0f;
constexpr float kBelowBanner = -60.0f;
// Width of the visible window and also of one page; the content's width and the gold page's
// position are derived from it, so the pages keep filling the view when it changes.
constexpr float kViewWidth = 900.0f;
constexpr float kViewHeight = 200.0f;
constexpr const char* kTabOn = "button";
constexpr const char* kTabOff = "panel";

// One page of the scroller: the currency's picture, what a video pays and the button that plays it.
Button* BuildPage(Transform& content, float x, const char* name, const char* icon, Color color,
                  const std::string& amount) {
  // Anchored and pivoted at the left middle, so `x` is the page's left edge within the content,
  // not its centre.
  RectTransform* page = ui::MakeRect(std::string(name) + "Page", content,
                                     {{0.0f, 0.5f}, {x, 0.0f}, {kViewWidth, kViewHeight}, {0.0f, 0.5f}});
  Transform& t = page->transform();
  // Smaller than the page by 20 units on each side and 10 above and below, which leaves a 40 unit
  // gap between the two cards while scrolling.
  ui::MakeImage("Card", t, At(0.0f, 0.0f, kViewWidth - 40.0f, kViewHeight - 20.0f), kRow, sprite::kPanel);
  MakeIcon("Picture", t, At(-300.0f, 0.0f, 140.0f, 140.0f), icon);
  MakeLabel("Amount", t, At(-20.0f, 40.0f, 360.0f, 60.0f), amount, 44, color, true);
  MakeLabel("Offer", t, At(-20.0f, -20.0f, 360.0f, 40.0f), "FREE FOR A VIDEO", 24, kMuted, true);
  return MakeIconButton(std::string("Free") + name, t, At(280.0f, 0.0f, 260.0f, kTouch), "WATCH",
                        sprite::kVideo, kVideo, 28);
}

}  // namespace

Shop* BuildShopPanel(GlobalManager& global, const MenuData& menu) {
  ScreenRoot root = MakeScreen("Shop", MenuScreenOrder::kPanel, {kWidth, kHeight});
  root.panel->anchoredPosition.y = kBelowBanner;
  Shop* shop = root.canvas->gameObject()->AddComponent<Shop>();
  shop->canvas = root.canvas;
  shop->_animation = root.animator;
  shop->Panel = root.panel->gameObject();
  shop->GM = &global;
  // The same amounts are printed on the pages below. Both are copied during the build, so changing
  // the menu data later alters neither the label nor the shop's value.
  shop->freeSilver = menu.freeSilver;
  shop->freeGold = menu.freeGold;
  shop->ActiveBtn = kTabOn;
  shop->ActiveTint = kAccent;
  shop->InActiveTint = kNeutral;
  shop->InActiveBtn = kTabOff;
  Transform& panel = root.panel->transform();
  MakePlate("Plate", panel, {kWidth, kHeight}, kPlate);
  MakeTitleStrip(panel, kWidth, kHeight, kWin, nullptr, "SHOP");

  // Both tabs are created in the neutral colour; the active and inactive looks stored above are
  // for the shop to apply.
  shop->SilverBtn = MakeIconButton("SilverTab", panel, At(-150.0f, 110.0f, 280.0f, kTouch), "SILVER",
                                   sprite::kSilver, kNeutral, 28);
  shop->GoldBtn = MakeIconButton("GoldTab", panel, At(150.0f, 110.0f, 280.0f, kTouch), "GOLD", sprite::kGold,
                                 kNeutral, 28);
  shop->SilverBtn->onClick.Add(shop, &Shop::GoToSiverPackages);
  shop->GoldBtn->onClick.Add(shop, &Shop::GoToGoldPackages);

  RectTransform* view = ui::MakeRect("Scroller", panel, At(0.0f, -25.0f, kViewWidth, kViewHeight));
  // Cuts off the page that lies outside the view; without it the gold page would show to the right
  // of the silver one, beyond the plate.
  view->gameObject()->AddComponent<RectMask2D>();
  // Created before the content so that it is drawn behind the pages.
  ui::MakeStretchedImage("Viewport", view->transform(), Color{0.0f, 0.0f, 0.0f, 0.25f});
  // Two pages of 900 make 1800 units in a 900 wide view, so the scroll range is exactly one page:
  // silver at one end, gold at the other. A third page needs a larger factor here.
  RectTransform* content =
      ui::MakeRect("Content", view->transform(),
                   {{0.0f, 0.5f}, {0.0f, 0.0f}, {2.0f * kViewWidth, kViewHeight}, {0.0f, 0.5f}});
  shop->Scroller = view->gameObject()->AddComponent<ScrollRect>();
  shop->Scroller->viewport = view;
  shop->Scroller->content = content;
  // With the content exactly as high as the view, clamping leaves no room for vertical movement.
  shop->Scroller->movementType = ScrollRect::MovementType::Clamped;
  shop->Scroller->onValueChanged.Add(shop, &Shop::GetScrollPosition);
  BuildPage(content->transform(), 0.0f, "Silver", sprite::kSilver, kText,
            "+" + std::to_string(menu.freeSilver))
      ->onClick.Add(shop, &Shop::WatchAdForFreeSilver);
  BuildPage(content->transform(), kViewWidth, "Gold", sprite::kGold, kWin,
            "+" + std::to_string(menu.freeGold))
      ->onClick.Add(shop, &Shop::WatchAdForFreeGold);

  // Placed from the plate's lower left corner: x -500 + 140 = -360 and y -250 + 60 = -190, which
  // leaves 30 units between the button and the plate's left edge.
  MakeIconButton("Back", panel, At(-kWidth * 0.5f + 140.0f, -kHeight * 0.5f + 60.0f, 220.0f, kTouch), "BACK",
                 sprite::kArrowLeft, kNeutral)
      ->onClick.Add(shop, &Shop::Back);

  // Guards the closing callback against a shop that was destroyed while its clip was still
  // playing.
  Ref<Shop> screen(shop);
  AddOpenCloseClips(*root.animator, *root.canvas, *root.panel, Shop::kInClip, Shop::kOutClip, [screen] {
    if (Shop* s = screen.Get()) s->DeInitialize();
  });
  return shop;
}

}  // namespace hl
