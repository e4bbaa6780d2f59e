/*
 * Builds the top bar, the home panel and the quit dialog, each on its own canvas with its
 * component added to the canvas object. The builders fill the component's fields, bind the buttons
 * to its methods and return the pointers a scene needs for further wiring. Buttons left out by a
 * flag stay null in the result, while store buttons without a usable address exist but are
 * inactive. Home and the quit dialog get open and close clips; the top bar gets none here.
 */
#include "content/menu/HomeScreensBuilder.h"

#include "content/RaceScreensLook.h"
#include "content/menu/MenuScreenOrder.h"
#include "content/menu/MenuShellLook.h"
#include "content/ui/GameSprites.h"
#include "menu/Home.h"
#include "menu/TopBar.h"
#include "menu/Tutorial_Upgrade.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/QuitM.h"
#include "services/StoreLinks.h"

namespace hl {

using namespace screens;
using menu_look::OnPress;

namespace {

constexpr float kPillWidth = 170.0f;
constexpr float kPillHeight = 48.0f;
constexpr float kMargin = 8.0f;

// A balance readout: a dark pill with the currency's icon on the left and the number right-aligned.
Text* MakeBalance(const char* name, Transform& parent, Vector2 anchor, Vector2 offset, const char* icon) {
  // The anchor doubles as the pivot, so the same code serves both top corners with only the sign
  // of x changed. Inside the 170-wide pill the icon spans 8 to 44 and the number 48 to 158, so a
  // larger icon would run into long numbers.
  Image* pill = ui::MakeImage(name, parent, ui::Place{anchor, offset, {kPillWidth, kPillHeight}, anchor},
                              kPlate, sprite::kPanel);
  Transform& p = pill->transform();
  MakeIcon("Icon", p, ui::Place{{0.0f, 0.5f}, {8.0f, 0.0f}, {36.0f, 36.0f}, {0.0f, 0.5f}}, icon);
  return MakeLabel("Value", p, ui::Place{{1.0f, 0.5f}, {-12.0f, 0.0f}, {110.0f, kPillHeight}, {1.0f, 0.5f}},
                   "0", 28, kText, true, TextAnchor::MiddleRight);
}

}  // namespace

TopBarScreen BuildTopBar(bool withShop) {
  Canvas* canvas = ui::MakeScreenCanvas("TopBar", MenuScreenOrder::kTopBar);
  Transform& root = canvas->transform();
  auto* bar = canvas->gameObject()->AddComponent<TopBar>();
  bar->canvas = canvas;
  // The bar has no inner panel: the canvas object itself takes that part, and the pills hang
  // directly under it.
  bar->Panel = canvas->gameObject();
  const Vector2 topLeft{0.0f, 1.0f}, topRight{1.0f, 1.0f};
  bar->GoldValue = MakeBalance("Gold", root, topLeft, {kMargin, -kMargin}, sprite::kGold);
  // 8 + 48 + 6 puts silver 62 below the top edge, six under the gold pill. It ends at 110, above
  // the 130 that the garage keeps clear at the top left.
  bar->SilverValue =
      MakeBalance("Silver", root, topLeft, {kMargin, -kMargin - kPillHeight - 6.0f}, sprite::kSilver);
  bar->FuelValue = MakeBalance("Fuel", root, topRight, {-kMargin, -kMargin}, sprite::kFuel);
  TopBarScreen out{bar};
  if (withShop) {
    // Under the fuel, narrow enough to stay right of every panel's safe area on a wide phone.
    out.shop = MakeIconButton(
        "Shop", root,
        ui::Place{topRight, {-kMargin, -kMargin - kPillHeight - 6.0f}, {120.0f, kTouch}, topRight}, "SHOP",
        nullptr, kWin, 28);
    OnPress(*out.shop, bar, [bar] { bar->OpenShop(); });
  }
  // Starts hidden, as the panels do.
  canvas->SetEnabled(false);
  return out;
}

HomeScreen BuildHome(const StoreLinks* links, bool withSettingsAndShop, bool roomForRewards) {
  menu_look::PanelRoot root = menu_look::MakePanelRoot("Home", MenuScreenOrder::kPanel);
  HomeScreen out;
  Home* home = out.home = root.canvas->gameObject()->AddComponent<Home>();
  // Only the pointer is kept, and RATE US and MORE GAMES can be pressed long after this call.
  home->Links = links;
  menu_look::SetUpPanel(*home, root, Home::kInClip, Home::kOutClip);
  Transform& panel = root.panel->transform();
  // The rewards column takes the left edge (up to x -274 on a 4:3 screen): the panel's parts are centred
  // on the room right of it, and the middle stays open for the showroom car.
  const float kX = roomForRewards ? 140.0f : 0.0f;
  MakeLabel("Title", panel, At(kX, 170.0f, 520.0f, 72.0f), "HOVERLINE", 64, kText, true);
  out.play = MakeIconButton("Play", panel, At(kX, -150.0f, 270.0f, 120.0f), "PLAY", sprite::kPlay, kGo, 52);
  out.play->keyboardFirst = true;
  // Centres are 275 apart and buttons 250 wide, which leaves gaps of 25. Beside the rewards column
  // the row's centre is 140, so RATE US spans -260 to -10 and clears the column's edge at -274 by
  // 14 units.
  constexpr float kRowY = -265.0f, kPitch = 275.0f, kWide = 250.0f;
  out.rateUs = MakeIconButton("RateUs", panel, At(kX - kPitch, kRowY, kWide, kTouch), "RATE US",
                              sprite::kStar, kAccent, 26);
  out.moreGames = MakeIconButton("MoreGames", panel, At(kX, kRowY, kWide, kTouch), "MORE GAMES", sprite::kCar,
                                 kAccent, 26);
  out.quit = MakeIconButton("Quit", panel, At(kX + kPitch, kRowY, kWide, kTouch), "QUIT", sprite::kClose,
                            kNeutral, 26);
  if (withSettingsAndShop) {
    // SETTINGS and SHOP reuse the x of RATE US and QUIT, so the two rows line up. PLAY reaches 135
    // from its centre and they start at 150.
    out.settings = MakeIconButton("Settings", panel, At(kX - kPitch, -150.0f, kWide, kTouch), "SETTINGS",
                                  sprite::kSettings, kNeutral, 26);
    out.shop = MakeIconButton("Shop", panel, At(kX + kPitch, -150.0f, kWide, kTouch), "SHOP", sprite::kGold,
                              kWin, 26);
    OnPress(*out.settings, home, [home] { home->Settings(); });
    OnPress(*out.shop, home, [home] { home->OpenShopFromHome(); });
  }
  OnPress(*out.play, home, [home] { home->GoToGarage(); });
  OnPress(*out.rateUs, home, [home] { home->RateUs(); });
  OnPress(*out.moreGames, home, [home] { home->MoreGames(); });
  OnPress(*out.quit, home, [home] { home->Quit(); });
  // A store page that cannot be made would be a dead button.
  out.rateUs->gameObject()->SetActive(links && !links->DetailsPage(Device::PackageId()).empty());
  // `links` is tested first, so null hides the button without a call on it; the same holds for
  // RATE US above.
  out.moreGames->gameObject()->SetActive(links && !links->DeveloperPage().empty());
  // Made last, when the PLAY button it lifts exists. Home gets only the object, to show or hide
  // the highlight as a whole.
  home->TutorialImage =
      menu_look::MakeHighlight(*root.panel, *out.play->gameObject(), {out.play})->gameObject();
  return out;
}

QuitDialog BuildQuitDialog() {
  // The width also places the dialog: half of it, 190, plus 10 is taken off the banner's clear
  // line, so the right edge stays 10 units left of that line at any width.
  constexpr float kWidth = 380.0f, kHeight = 300.0f;
  ScreenRoot root = MakeScreen("QuitM", MenuScreenOrder::kDialog, {kWidth, kHeight});
  // Left of the large banner, which the dialog shows at the bottom right.
  root.panel->anchoredPosition.x = menu_look::kLargeBannerClearX - kWidth * 0.5f - 10.0f;
  QuitDialog out;
  QuitM* quit = out.quit = root.canvas->gameObject()->AddComponent<QuitM>();
  quit->canvas = root.canvas;
  quit->_animation = root.animator;
  quit->Panel = root.panel->gameObject();
  Transform& panel = root.panel->transform();
  MakePlate("Plate", panel, {kWidth, kHeight}, kPlate);
  MakeLabel("Title", panel, At(0.0f, 95.0f, 340.0f, 56.0f), "QUIT GAME?", 40, kText, true);
  MakeLabel("Question", panel, At(0.0f, 35.0f, 340.0f, 40.0f), "Your progress is saved.", 24, kMuted);
  // The buttons span -170 to -10 and 10 to 170, which keeps 20 units between YES and NO.
  out.yes =
      MakeIconButton("Yes", panel, At(-90.0f, -80.0f, 160.0f, kTouch), "YES", sprite::kCheck, kLoss, 30);
  out.no = MakeIconButton("No", panel, At(90.0f, -80.0f, 160.0f, kTouch), "NO", sprite::kClose, kGo, 30);
  OnPress(*out.yes, quit, [quit] { quit->Yes_Quit(); });
  OnPress(*out.no, quit, [quit] { quit->No_Quit(); });
  // The clips' end event may fire after the dialog is gone, so it goes through a Ref and does
  // nothing when that is empty.
  Ref<QuitM> dialog(quit);
  AddOpenCloseClips(*root.animator, *root.canvas, *root.panel, QuitM::kInClip, QuitM::kOutClip, [dialog] {
    if (QuitM* q = dialog.Get()) q->DeInitialize();
  });
  return out;
}

}  // namespace hl
