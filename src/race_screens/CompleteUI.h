#pragma once
// The result screen, for a won and for a lost race. It works out the race's silver and gold from the
// level's reward, the drift or the stunts, the air time and the stars, credits them to the profile the
// moment it opens (with the totals counting up on screen), offers to double them for a rewarded video after
// a win or to skip the level for one after losing the newest level, and leads to the next level, a restart
// or the menu.
//
// Rewarded videos: a button asks the facade whether a video is loaded, sets the reward kind to 1, subscribes
// its grant to onAdSuccess and shows the video; the grant unsubscribes itself before it pays. A video that
// is skipped pays nothing and leaves the grant subscribed, so the screen keeps at most one subscription per
// grant and drops them all when it is left or destroyed: a reward that arrives later finds no screen to pay.
#include <array>
#include <vector>

#include "menu/Menu.h"
#include "race_screens/GameResult_UI.h"
#include "race_screens/RaceRewards.h"

namespace hl {

class Animator;
class Canvas;
class GameManager;
class GameObject;
class Image;
class RaceManager_QV;
class KeepClear;
class ScreenAds;
class Text;

class CompleteUI : public Menu {
 public:
  static const int InAnim;   // "CompleteIn"
  static const int OutAnim;  // "Complete_Out"
  static constexpr const char* kInClip = "CompleteIn";
  static constexpr const char* kOutClip = "Complete_Out";
  using OnAnimationComplete_Quit = OnAnimationComplete;

  CompleteUI();

  GameManager* GM = nullptr;       // GameManager::Instance when not set
  RaceManager_QV* Race = nullptr;  // the race the screen was opened for
  ScreenAds* Ads = nullptr;        // the advertising facade when not set
  // Keeps the panel beside the large banner; without room for both the screen shows no banner.
  KeepClear* bannerRoom = nullptr;
  Canvas* Complete_Stats_Panel = nullptr;  // the arcade statistics panel
  std::array<RewardRow, 4> reward;         // level, stunts or drift, air time, stars
  Text* TotalSilverVal = nullptr;
  Text* TotalGoldVal = nullptr;
  GameResult_UI Fail_items;
  GameObject* Fail_btns = nullptr;
  GameObject* Fail_Next_btn = nullptr;
  GameObject* SkipLevelPanel = nullptr;
  GameObject* FailNotification = nullptr;
  GameResult_UI Complete_items;
  GameObject* Complete_btns = nullptr;
  GameObject* DoubleRewardPanel = nullptr;
  Image* TutorialBlackImage = nullptr;
  Text* RacePosVal = nullptr;
  // The level's personal best beside the place: "NEW BEST" with the time when this race set it.
  Text* BestTxt = nullptr;
  Color NewBestColor = Colors::White;
  Color BestColor = Colors::White;
  // "NEW BEST\n0:28.16", "BEST\n1:02.50"; empty while the level has never been finished.
  static std::string BestText(bool known, float time, bool isNew);
  Image* Bg_PH = nullptr;
  Image* Ribbon1 = nullptr;
  Image* Ribbon2_1 = nullptr;
  Image* Ribbon2_2 = nullptr;
  Image* PanelBG_PH = nullptr;
  Image* TopBg = nullptr;
  Text* Title = nullptr;
  Text* SmallTitle = nullptr;
  GameObject* positionPanel = nullptr;
  GameObject* StarPanel = nullptr;
  std::vector<GameObject*> Stars;

  // Authored reward rates.
  int perStar_Silver = 0;
  int perStar_Gold = 0;
  int perSecStunt_Silver = 0;
  int perSecStunt_Gold = 0;
  int perSecAirTime_Silver = 0;
  int perSecAirTime_Gold = 0;
  int perSecDrift_Silver = 0;
  int perSecDrift_Gold = 0;

  // State.
  bool OnlyOnce = false;
  int totalsilver = 0;
  int totalgold = 0;
  bool IsLevelCompleteCall = false;
  int levelLimit = 0;
  int starsCollected = 0;

  // How often each screen was asked for (the loss screen has no guard of its own).
  int completeShown = 0;
  int failShown = 0;

  void ShowCompleteUI(RaceManager_QV* RM);
  void ShowGameFailUI(RaceManager_QV* RM);
  void MainMenu();
  void Restart();
  // The next level, or the menu after the mode's last level.
  void Next_LC();
  void WatchRewardedForDoubleCoins();
  void RewardDoubleXReward();
  void WatchRewardedForSkipLevel();
  void LevelSkipped();
  void WatchVideoForReward();  // a video with no reward attached
  void OpenScoreboard();

  void ShowRewardStats(bool IsLevelCompleteCallTemp);
  void SetRaceResutPanelUI(bool isLevelCompleted);

  RewardRates Rates() const;
  bool IsDoubled() const { return doubled; }
  // A way out has been taken; the screen ignores its other buttons from then on.
  bool IsLeaving() const { return leaving; }

  // The next scene could not be entered: the screen's ways out work again, on the level it shows.
  void StayAfterFailedLoad();

  void OnDestroy() override;

 private:
  void ShowBest();
  GameManager* Manager() const;
  ScreenAds& ads() const;
  void ShowLargeBanner();
  std::string LevelText() const;
  void LogEvent(const std::string& name) const;
  bool Leave();
  void DropRewardHandlers();
  void ApplyLook(const GameResult_UI& look);
  void WriteRow(RewardRow& row, const RewardLine& line);
  void CountTotals(int silverFrom, int silverTo, int goldFrom, int goldTo);
  void ReportRewards();

  RewardTable shown;  // the table the screen last showed and paid
  bool doubled = false;
  bool leaving = false;
  bool credited = false;
  int levelAtLeave = 0;  // NEXT moves the current level on before the scene is asked for
};

}  // namespace hl
