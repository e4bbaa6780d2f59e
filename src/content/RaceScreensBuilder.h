#pragma once
// The screens that cover a race, laid out on the 1280x720 reference canvas: the result screen (win and
// loss looks, the reward table with its stars, the rewarded offers and the ways out), the arcade statistics
// panel, the pause screen with its switches, the scoreboard, the notification pop-up and the loading screen.
// The scene builder makes them before the race controller exists; WireRaceScreens connects their buttons
// and points them at the controller afterwards, still before anything wakes up.
namespace hl {

class Button;
class CompleteUI;
class GameManager;
class GlobalManager;
class Loading;
class NotificationUI;
class PauseUI;
class Scoreboard_Campaign;

struct RaceScreens {
  CompleteUI* complete = nullptr;
  PauseUI* pause = nullptr;
  Scoreboard_Campaign* scoreboard = nullptr;
  NotificationUI* notification = nullptr;
  Loading* loading = nullptr;
};

// Sort orders, bottom to top: the HUD (0) under the screens, the loading screen over everything.
struct RaceScreenOrder {
  static constexpr int kNotification = 20;
  static constexpr int kComplete = 30;
  static constexpr int kStats = 31;
  static constexpr int kScoreboard = 32;
  static constexpr int kPause = 40;
  static constexpr int kLoading = 100;
};

// The loading screen is shown from the first frame: the scene starts behind it.
RaceScreens BuildRaceScreens(GlobalManager& global);
// `pauseButton` is the HUD's pause button (may be null).
void WireRaceScreens(const RaceScreens& screens, GameManager& gm, Button* pauseButton);

}  // namespace hl
