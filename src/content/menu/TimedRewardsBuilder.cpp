/*
 * Assembles the rewards column card by card, together with the calendar and more-games pop-ups,
 * and connects their buttons to the components that do the work. Prices, durations, amounts and
 * links are read from MenuData while building. A timer or promotion component is added to an
 * inactive object, given its texts, buttons and settings, and woken last, so its start-up code
 * meets filled fields. The more-games panel has to exist before the promotion card, whose MORE
 * button holds a pointer to it. The returned struct is a set of plain pointers into the built
 * objects and owns none of them.
 */
#include "content/menu/TimedRewardsBuilder.h"

#include <algorithm>
#include <string>

#include "content/RaceScreensLook.h"
#include "content/menu/MenuData.h"
#include "content/menu/MenuScreenOrder.h"
#include "content/ui/GameSprites.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/DailyReward.h"
#include "progress/FreeRewardTimer.h"
#include "progress/FuelTimer.h"
#include "services/AdSliderSwipe.h"
#include "services/InHouseAds.h"
#include "services/MoreGames.h"

namespace hl {

using namespace screens;

namespace {

// The middle of a card, not its left side: with a width of 260 the cards run from x 20 to x 280.
constexpr float kColumnX = 150.0f;  // from the screen's left edge
constexpr float kCardWidth = 260.0f;
// The height Card falls back on, used by the daily and promotion cards; the two taller cards pass
// their own.
constexpr float kCardHeight = 100.0f;
// The cards from the top down, clear of the top bar's silver balance on a wide phone (y 204 and under) and
// of the screen's bottom (y -310 and over); every button is a thumb's height.
constexpr float kFuelY = 129.0f, kFuelHeight = 150.0f;
constexpr float kFreeRewardY = -22.0f, kFreeRewardHeight = 128.0f;
// The four cards keep a gap of 12 between them: fuel covers 204 to 54, free reward 42 to -86,
// daily -98 to -198 and promotion -210 to -310. Changing one height or y means moving its
// neighbours too.
constexpr float kDailyY = -148.0f, kPromotionY = -260.0f;
// The two timers get different keys so that their countdowns do not share one saved entry.
constexpr const char* kFuelEndKey = "FuelCountdownEnd";
constexpr const char* kFreeRewardEndKey = "FreeRewardCountdownEnd";

// A card of the column, placed from the screen's left edge.
RectTransform* Card(const std::string& name, Transform& column, float y, float height = kCardHeight) {
  // Anchored to the middle of the left edge, so y counts from the screen's half height, and the
  // card keeps its distance from the edge on wider screens.
  RectTransform* card =
      ui::MakeRect(name, column, {{0.0f, 0.5f}, {kColumnX, y}, {kCardWidth, height}, {0.5f, 0.5f}});
  MakePlate("Plate", card->transform(), {kCardWidth, height}, kPlate);
  return card;
}

// There is no default case: a value without a case of its own falls through to the empty string,
// and its carousel card then has no name. A new promoted game needs its title added here.
const char* GameTitle(GamesName game) {
  switch (game) {
    case GamesName::SkyRampStunts:
      return "SKY RAMP STUNTS";
    case GamesName::DriftKings:
      return "DRIFT KINGS";
    case GamesName::OffroadLegends:
      return "OFFROAD LEGENDS";
    case GamesName::CityTaxiRush:
      return "CITY TAXI RUSH";
  }
  return "";
}

// What a day pays, as its card says it.
std::string Pays(const DayReward& day) {
  // A day of 500 silver and 5 gold reads "500 SILVER", a line break, then "5 GOLD". The break is
  // added only after a silver part, so a gold-only day starts on the first line; a day that pays
  // neither gives an empty text.
  std::string text;
  if (day.silver > 0) text += std::to_string(day.silver) + " SILVER";
  if (day.gold > 0) text += (text.empty() ? "" : "\n") + std::to_string(day.gold) + " GOLD";
  return text;
}

FuelTimer* BuildFuel(Transform& column, GlobalManager& global, const MenuData& menu) {
  RectTransform* card = Card("Fuel", column, kFuelY, kFuelHeight);
  Transform& t = card->transform();
  GameObject& object = *card->gameObject();
  object.SetActive(false);  // set up before it first looks at the fuel
  auto* fuel = object.AddComponent<FuelTimer>();
  MakeIcon("Icon", t, At(-95.0f, 45.0f, 44.0f, 44.0f), sprite::kFuel);
  fuel->totalFuel_Text = MakeLabel("Count", t, At(-30.0f, 45.0f, 80.0f, 44.0f), "0", 34, kText, true);
  fuel->Timertxt = MakeLabel("Timer", t, At(70.0f, 45.0f, 110.0f, 40.0f), "...", 22, kMuted);
  fuel->useWatchVideo =
      MakeIconButton("Video", t, At(-60.0f, -25.0f, 120.0f, kTouch), "FILL", sprite::kVideo, kVideo, 24);
  // The label and refillGoldPrice below both take menu.fuelGoldPrice, so the price on the button
  // and the price handed to the timer stay the same.
  fuel->useGold = MakeIconButton("Gold", t, At(64.0f, -25.0f, 120.0f, kTouch),
                                 std::to_string(menu.fuelGoldPrice), sprite::kGold, kWin, 30);
  fuel->useWatchVideo->onClick.Add(fuel, &FuelTimer::AddFuel_WatchVideo);
  fuel->useGold->onClick.Add(fuel, &FuelTimer::AddFuel_Gold);
  // Minutes here and in the free-reward card, but the daily reward's timerAmount is filled from
  // hours; the shared field name hides the difference in unit.
  fuel->timerAmount = menu.fuelRefillMinutes;
  fuel->refillGoldPrice = menu.fuelGoldPrice;
  fuel->savedKey = kFuelEndKey;
  fuel->GM = &global;
  object.SetActive(true);
  return fuel;
}

FreeRewardTimer* BuildFreeReward(Transform& column, GlobalManager& global, const MenuData& menu) {
  RectTransform* card = Card("FreeReward", column, kFreeRewardY, kFreeRewardHeight);
  GameObject& object = *card->gameObject();
  object.SetActive(false);
  auto* reward = object.AddComponent<FreeRewardTimer>();
  // Picks the icon alone; a kind other than gold gets the silver one. The timer itself receives
  // the untouched freeRewardKind below.
  const bool gold = menu.freeRewardKind == WatchVideoReward::gold;
  reward->FreeRewardButton = MakeIconButton(
      "Button", card->transform(), At(0.0f, 14.0f, kCardWidth - 30.0f, kTouch),
      "FREE " + std::to_string(menu.freeRewardAmount), gold ? sprite::kGold : sprite::kSilver, kVideo, 24);
  reward->FreeRewardButton->onClick.Add(reward, &FreeRewardTimer::WatchAdForReward);
  reward->Timertxt = MakeLabel("Timer", card->transform(), At(0.0f, -44.0f, 200.0f, 26.0f), "", 20, kMuted);
  reward->timerAmount = menu.freeRewardMinutes;
  reward->rewardAmount = menu.freeRewardAmount;
  reward->rewardType = menu.freeRewardKind;
  reward->savedKey = kFreeRewardEndKey;
  reward->GM = &global;
  // Woken only now that the button, the text, the key and GM are in place.
  object.SetActive(true);
  return reward;
}

// The calendar: one card a day. The card's first child is its face (caption, video mark, pay), shown once
// the day has been laid out.
Canvas* BuildDailyPanel(DailyReward& daily, const MenuData& menu) {
  const float width = 1080.0f, height = 440.0f;  // inside a 4:3 screen
  ScreenRoot root = MakeScreen("DailyRewardPanel", MenuScreenOrder::kPopup, {width, height});
  root.canvas->SetEnabled(true);
  root.panel->anchoredPosition.y = -70.0f;
  Transform& panel = root.panel->transform();
  MakePlate("Plate", panel, {width, height}, kPlate);
  MakeTitleStrip(panel, width, height, kGo, nullptr, "DAILY REWARD");
  daily.Timertxt =
      MakeLabel("Timer", panel, At(0.0f, -height * 0.5f + 44.0f, 400.0f, 40.0f), "--NA--", 28, kMuted, true);
  MakeIconButton("Close", panel, At(width * 0.5f - 56.0f, height * 0.5f - 44.0f, kTouch, kTouch), "",
                 sprite::kClose, kNeutral)
      ->onClick.Add(&daily, &DailyReward::ClosePanal);
  const int days = static_cast<int>(menu.days.size());
  // Cards stand 160 apart until the row would outgrow the panel less 30 at each side. Five days
  // keep 160, as 1020 / 5 is 204; seven days shrink to 1020 / 7, about 145.7.
  const float pitch = std::min(160.0f, (width - 60.0f) / static_cast<float>(days));
  for (int d = 0; d < days; ++d) {
    // Centres the row on the panel for odd and even counts alike: five days at pitch 160 sit at
    // -320, -160, 0, 160 and 320, four at -240, -80, 80 and 240.
    const float x = (static_cast<float>(d) - 0.5f * static_cast<float>(days - 1)) * pitch;
    Button* card = MakeIconButton("Day" + std::to_string(d + 1), panel, At(x, 0.0f, pitch - 12.0f, 230.0f),
                                  "", nullptr, kRow);
    // The handler keeps its own copy of d, counted from zero although the caption says d + 1. It
    // has to match the day's place in both daily.rewards and daily.rewardBtns.
    card->onClick.Add(&daily, [dr = &daily, d] { dr->ClaimReward(d); });
    Transform& ct = card->transform();
    DR_Button day;
    day.Button = card->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* face = ui::MakeStretched("Face", ct);
    // The button may already have children from MakeIconButton, so the face is moved to the front
    // to be the first child.
    face->transform().SetSiblingIndex(0);
    MakeLabel("Day", face->transform(), At(0.0f, 88.0f, pitch - 20.0f, 36.0f), "DAY " + std::to_string(d + 1),
              24, kMuted, true);
    // A day that pays both currencies shows the gold picture; the text under it still lists both.
    const DayReward& pay = menu.days[static_cast<std::size_t>(d)];
    day.Icon = MakeIcon("Icon", face->transform(), At(0.0f, 30.0f, 64.0f, 64.0f),
                        pay.gold > 0 ? sprite::kGold : sprite::kSilver);
    day.RewardText = ui::MakeText("Pay", face->transform(), At(0.0f, -30.0f, pitch - 20.0f, 56.0f), Pays(pay),
                                  18, kText, TextAnchor::MiddleCenter, true);
    // "WATCH VIDEO" fits the narrowest card; the video mark sits beside the day's picture, clear of its
    // caption.
    day.ClaimText =
        MakeLabel("Claim", face->transform(), At(0.0f, -88.0f, pitch - 16.0f, 36.0f), "", 15, kWin, true);
    // Measured from the card's right side so it follows the pitch: its right edge is at pitch / 2
    // - 13 and the card's at pitch / 2 - 6, which leaves 7 inside at every width.
    day.VideoIcon = MakeIcon("Video", face->transform(), At(pitch * 0.5f - 28.0f, 50.0f, 30.0f, 30.0f),
                             sprite::kVideo, kVideo);
    day.VideoIcon->gameObject()->SetActive(false);  // only the video offer shows it
    // Pushed in calendar order, which keeps this list in step with the rewards BuildDaily copies
    // from the same menu.days.
    daily.rewardBtns.push_back(day);
  }
  return root.canvas;
}

// Returns the component and hands the calendar's canvas back through panel, since the caller keeps
// both.
DailyReward* BuildDaily(Transform& column, GlobalManager& global, const MenuData& menu, Canvas*& panel) {
  RectTransform* card = Card("Daily", column, kDailyY);
  Button* open = MakeIconButton("Open", card->transform(), At(0.0f, 0.0f, kCardWidth - 30.0f, kTouch),
                                "DAILY", sprite::kStar, kGo, 26);
  // The component lives on an object of its own under the card, not on the calendar panel, so
  // hiding the panel does not switch the component off with it.
  GameObject* host = GameObject::Create("DailyReward", &card->transform());
  host->SetActive(false);
  auto* daily = host->AddComponent<DailyReward>();
  // Pinned to the button's top right corner: the 28 wide dot has its middle 6 inside the corner,
  // so it sticks out by 8 on both sides.
  daily->AlertImg =
      MakeIcon("Alert", open->transform(),
               ui::Place{{1.0f, 1.0f}, {-6.0f, -6.0f}, {28.0f, 28.0f}, {0.5f, 0.5f}}, sprite::kCircle, kLoss)
          ->gameObject();
  // Fills daily's timer text and rewardBtns while the host is still inactive; they must be there
  // before the host is woken below.
  panel = BuildDailyPanel(*daily, menu);
  daily->DailyRewardPanal = panel->gameObject();
  daily->timerAmount = menu.dailyHours;
  daily->rewards = menu.days;
  daily->GM = &global;
  open->onClick.Add(daily, &DailyReward::OpenPanal);
  host->SetActive(true);
  return daily;
}

// Besides returning the canvas it writes made.moreGames and made.carousel, as both components are
// created along the way.
Canvas* BuildMoreGamesPanel(GlobalManager& global, const MenuData& menu, TimedRewards& made) {
  const float width = 1000.0f, height = 480.0f;
  ScreenRoot root = MakeScreen("MoreGames", MenuScreenOrder::kPopup, {width, height});
  root.canvas->SetEnabled(true);
  root.panel->anchoredPosition.y = -60.0f;
  GameObject& object = *root.canvas->gameObject();
  // Stays inactive when the build ends. The canvas component is left enabled, and showing or
  // hiding goes through the object: MORE on the promotion card activates it, Close deactivates it.
  object.SetActive(false);
  Transform& panel = root.panel->transform();
  MakePlate("Plate", panel, {width, height}, kPlate);
  MakeTitleStrip(panel, width, height, kAccent, nullptr, "MORE GAMES");
  MakeIconButton("Close", panel, At(width * 0.5f - 56.0f, height * 0.5f - 44.0f, kTouch, kTouch), "",
                 sprite::kClose, kNeutral)
      ->onClick.Add(&object, [o = &object] { o->SetActive(false); });

  auto* more = made.moreGames = object.AddComponent<MoreGames>();
  more->storeDetailsUrl = menu.storeDetailsUrl;
  more->goldCrate = menu.goldCrate;
  more->GM = &global;

  // The carousel: one card per promoted game on a strip that slides under a mask.
  RectTransform* view = ui::MakeRect("Carousel", panel, At(0.0f, 20.0f, 600.0f, 200.0f));
  view->gameObject()->AddComponent<RectMask2D>();
  // Anchor and pivot are both at the left middle, so a strip x of 0 shows the first game and
  // moving the strip left by one view width of 600 shows the next.
  RectTransform* strip =
      ui::MakeRect("Strip", view->transform(), {{0.0f, 0.5f}, {0.0f, 0.0f}, {600.0f, 200.0f}, {0.0f, 0.5f}});
  auto* carousel = made.carousel = view->gameObject()->AddComponent<AdSliderSwipe>();
  carousel->Silder = &strip->transform();
  carousel->swipeArea = view;
  // BuildPromotion has the same table and also picks by position modulo 4, so a game gets the same
  // picture in both places. Change the two tables, and the 4, together.
  const char* pictures[] = {sprite::kTrophy, sprite::kCar, sprite::kNitro, sprite::kStar};
  const auto& games = menu.promotion.inHouseGames;
  for (std::size_t g = 0; g < games.size(); ++g) {
    const float x = 600.0f * static_cast<float>(g);
    // The strip offset that brings this game into view. Game index 2 starts at x 1200 with its
    // middle at 1500; with the strip at -1200 that middle lands at 300, the centre of the 600 wide
    // view.
    carousel->itemPositions.push_back(-x);
    RectTransform* item = ui::MakeRect("Game" + std::to_string(g + 1), strip->transform(),
                                       {{0.0f, 0.5f}, {x + 300.0f, 0.0f}, {560.0f, 190.0f}, {0.5f, 0.5f}});
    ui::MakeImage("Card", item->transform(), At(0.0f, 0.0f, 560.0f, 190.0f), kRow, sprite::kPanel);
    MakeIcon("Picture", item->transform(), At(-190.0f, 0.0f, 130.0f, 130.0f), pictures[g % 4]);
    MakeLabel("Name", item->transform(), At(60.0f, 40.0f, 340.0f, 50.0f), GameTitle(games[g].Name), 28, kText,
              true);
    // Copied, then captured by value, so the click handler does not depend on menu outliving the
    // build.
    const std::string package = games[g].Game_Link;
    MakeIconButton("Play", item->transform(), At(60.0f, -40.0f, 220.0f, kTouch), "GET IT", sprite::kPlay, kGo,
                   26)
        ->onClick.Add(more, [more, package] { more->OpenLink(package); });
  }
  const float y = -height * 0.5f + 70.0f;
  MakeIconButton("LikeUs", panel, At(-200.0f, y, 300.0f, kTouch), "LIKE US", sprite::kStar, kAccent, 28)
      ->onClick.Add(more, &MoreGames::LikeUs);
  more->ClaimBtn = MakeIconButton("GoldCrate", panel, At(200.0f, y, 300.0f, kTouch),
                                  "GOLD +" + std::to_string(menu.goldCrate), sprite::kVideo, kWin, 28);
  // Sits 62 above the crate button's middle, in the same x and width, so the two read as one
  // block.
  more->claimTxt = MakeLabel("Claim", panel, At(200.0f, y + 62.0f, 300.0f, 30.0f), "CLAIM", 22, kWin, true);
  more->ClaimBtn->onClick.Add(more, &MoreGames::WatchVideoForGoldCrate);
  return root.canvas;
}

// moreGames is captured by address in the MORE handler, so the panel's object must live as long as
// this card can be tapped.
InHouseAds* BuildPromotion(Transform& column, const MenuData& menu, GameObject& moreGames) {
  RectTransform* card = Card("Promotion", column, kPromotionY);
  GameObject& object = *card->gameObject();
  object.SetActive(false);
  auto* promo = object.AddComponent<InHouseAds>();
  const char* pictures[] = {sprite::kTrophy, sprite::kCar, sprite::kNitro, sprite::kStar};
  for (std::size_t g = 0; g < menu.promotion.inHouseGames.size(); ++g) {
    const InHouseGame& game = menu.promotion.inHouseGames[g];
    promo->GamesData.push_back({game.Name, game.Game_Link, pictures[g % 4]});
  }
  promo->utm = menu.promotionUtm;
  promo->storeDetailsUrl = menu.storeDetailsUrl;
  Button* button =
      MakeIconButton("Game", card->transform(), At(-55.0f, 0.0f, 130.0f, kTouch), "", nullptr, kAccent);
  promo->Btn_Img = MakeIcon("Picture", button->transform(), At(0.0f, 0.0f, 52.0f, 52.0f), sprite::kTrophy);
  button->onClick.Add(promo, &InHouseAds::OpenLink);
  MakeIconButton("More", card->transform(), At(70.0f, 0.0f, 100.0f, kTouch), "MORE", nullptr, kNeutral, 20)
      ->onClick.Add(promo, [m = &moreGames] { m->SetActive(true); });
  object.SetActive(true);
  return promo;
}

}  // namespace

TimedRewards BuildTimedRewards(GlobalManager& global, const MenuData& menu) {
  TimedRewards made;
  made.column = ui::MakeScreenCanvas("TimedRewards", MenuScreenOrder::kRewards);
  Transform& column = made.column->transform();
  made.fuel = BuildFuel(column, global, menu);
  made.freeReward = BuildFreeReward(column, global, menu);
  made.daily = BuildDaily(column, global, menu, made.dailyPanel);
  made.moreGamesPanel = BuildMoreGamesPanel(global, menu, made);
  made.promotion = BuildPromotion(column, menu, *made.moreGamesPanel->gameObject());
  return made;
}

}  // namespace hl
