#pragma once
// The home screen's rewards on the 1280x720 reference canvas, and the two pop-ups they open:
//   - a column at the screen's left edge: the fuel count with its countdown and its video and gold refills,
//     the free-reward button with its cool-down, the daily calendar's button with its notice dot, and the
//     in-house promotion button that also opens the more-games panel;
//   - the daily calendar: one card per day of the authored calendar, each with its pay, and a close button;
//   - the more-games panel: a swipeable carousel of the promoted games, like-us and the gold crate.
// The column is meant to show with the home panel; the pop-ups sit over the top bar.
namespace hl {

class AdSliderSwipe;
class Canvas;
class DailyReward;
class FreeRewardTimer;
class FuelTimer;
class GlobalManager;
class InHouseAds;
class MoreGames;
struct MenuData;

struct TimedRewards {
  Canvas* column = nullptr;  // the left-edge column
  FuelTimer* fuel = nullptr;
  FreeRewardTimer* freeReward = nullptr;
  DailyReward* daily = nullptr;
  Canvas* dailyPanel = nullptr;
  InHouseAds* promotion = nullptr;
  MoreGames* moreGames = nullptr;
  Canvas* moreGamesPanel = nullptr;
  AdSliderSwipe* carousel = nullptr;
};

TimedRewards BuildTimedRewards(GlobalManager& global, const MenuData& menu);

}  // namespace hl
