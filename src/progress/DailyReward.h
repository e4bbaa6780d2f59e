#pragma once
// The daily calendar: one button per day. When the countdown has ended the next day's button reads
// "CLAIM"; claiming pays that day's silver and gold, starts a countdown of timerAmount hours and turns the
// following day's button into a "WATCH VIDEO" offer, whose earned video claims that day at once. After the
// last day the calendar starts over. The day reached and the countdown's end are kept in
// "DailyReward.json", so the calendar survives restarts; the component keeps counting while its panel is
// hidden, so that the notice on the calendar's button stays true; "TodayDRClaimed" says whether the current
// countdown follows a claim (1: the video is offered) or not (0).
//
//   Claimable   countdown ended (or none), flag 0   claim -> Video offer
//   Video offer countdown running, flag 1           countdown end -> Claimable; video earned -> Waiting
//   Waiting     countdown running, flag 0           countdown end -> Claimable
#include <cstdint>
#include <string>
#include <vector>

#include "platform/storage/Json.h"
#include "progress/RewardTimer.h"

namespace hl {

class Button;
class CanvasGroup;
class GameObject;
class GlobalManager;
class Image;
class JsonFields;
class RewardedVideo;

struct DR_Button {
  CanvasGroup* Button = nullptr;  // opacity and whether the day takes touches
  Text* ClaimText = nullptr;
  Image* VideoIcon = nullptr;
  Image* Icon = nullptr;
  Text* RewardText = nullptr;
};

// What one day of the calendar pays.
struct DayReward {
  std::int32_t silver = 0;
  std::int32_t gold = 0;
};

class DailyReward : public RewardTimer {
 public:
  static constexpr const char* kFileName = "DailyReward.json";
  static constexpr const char* kClaimedKey = "TodayDRClaimed";
  static constexpr float kSetUpDelaySeconds = 0.25f;
  static constexpr double kTestCountdownSeconds = 10.0;
  static constexpr float kScaleSeconds = 0.5f;

  struct Data {
    std::string last_RewardTime;       // end of the running countdown; empty before the first claim
    std::int32_t rewardCollected = 0;  // the next day to claim
  };

  DailyReward() : RewardTimer(3600.0) { timerAmount = 24.0f; }

  Data _data;
  std::string path;
  GameObject* DailyRewardPanal = nullptr;
  std::vector<DR_Button> rewardBtns;
  GameObject* CarsGarage = nullptr;
  GameObject* AlertImg = nullptr;
  std::int32_t totalRewards = 0;
  std::vector<DayReward> rewards;  // one per day button (authored)
  GlobalManager* GM = nullptr;     // pays the days
  RewardedVideo* Ads = nullptr;    // the facade unless a test stands in

  void ClaimReward(int i);
  void GiveDoubleReward();
  void WatchVideoForNextDayReward();
  // The calendar's button on the home screen: the panel as it stands, the time left on it.
  void OpenPanal();
  void ClosePanal();
  void SetUprewards();

  // The full path of the calendar's file in the current data folder.
  static std::string SavePath();

  void OnEnable() override;
  void OnDestroy() override;

 protected:
  void OnCountdownEnd() override;
  void OnEndChanged() override;

 private:
  Routine SetUpAfterDelay();
  void ReadFile();
  void WriteFile();
  // Steps 1 and 2 of a claim: the last day's look, the next day, the file. Returns the day claimed.
  int AdvanceDay();
  void Pay(int day);
  void StartDailyCountdown();
  void ShowClaimed(const DR_Button& day, bool animate);
  static bool ClaimedToday();
};

Json ToJson(const DailyReward::Data& data);
void FromJson(JsonFields& fields, DailyReward::Data& data);

}  // namespace hl
