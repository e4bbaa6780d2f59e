#pragma once
// The account of one race that the headless runner writes into --report and that the bots and end-to-end
// tests read: which level was driven, how it ended, in which place and time, and the session statistics the
// result screen pays for. GameManager fills its own copy as the race goes and hands it to RaceReportLog when
// the race ends (won, lost or left through a screen), so that the record survives the scene change.
#include <string>
#include <vector>

#include "platform/storage/Json.h"

namespace hl {

enum class RaceOutcome { Unfinished = 0, Won = 1, Lost = 2 };

// One line of the result screen's reward table as the player saw it.
struct RewardReportRow {
  std::string label;
  std::string amount;
  int silver = 0;
  int gold = 0;
};

// What the result screen credited to the profile for this race, the doubled part included once a rewarded
// video has paid it.
struct RaceRewardsReport {
  bool credited = false;  // the result screen has opened and paid
  std::vector<RewardReportRow> rows;
  int stars = 0;
  int silver = 0;
  int gold = 0;
  bool doubled = false;
};

// The level's personal best after this race; `known` is false while the level has never been finished.
struct RaceBestReport {
  bool known = false;
  float time = 0.0f;
  int stars = 0;
  bool isNew = false;  // this race set the best time
};

struct RaceReport {
  std::string mode;  // the mode's name, "Arcade", "Classic", ...
  int level = 0;     // 1-based
  RaceOutcome outcome = RaceOutcome::Unfinished;
  int place = 1;          // the player's place when the race ended
  int cars = 1;           // cars still in the race at the end
  float raceTime = 0.0f;  // seconds of racing (scaled time while play ran), start sequence excluded
  float clock = 0.0f;     // GameManager::Timer at the end: the race clock as the HUD showed it
  float totalAirTime = 0.0f;
  float totalDrift = 0.0f;
  int totalStunts = 0;
  float nitrousCollected = 0.0f;
  int checkPointsAchieved = 0;
  std::string missionType = "None";  // the level's SecondaryMissionType by name
  float missionTarget = 0.0f;
  float secondaryMissionCurrent = 0.0f;
  bool secondaryMissionComplete = false;
  long long frames = 0;  // frames from the scene's start to the end of the race
  RaceRewardsReport rewards;
  RaceBestReport best;
};

// "won", "lost", "unfinished".
const char* NameOf(RaceOutcome outcome);
// The report's "race" object: "mode", "level", "outcome", "won", "place", "cars", "time", "clock", "frames",
// "stats" {"airTime", "drift", "stunts", "nitroCollected", "checkPoints"} and
// "mission" {"type", "target", "current", "complete"} and "rewards" {"rows": [{"label", "amount", "silver",
// "gold"}], "stars", "silver", "gold", "doubled"} (null until the result screen has paid) and "best"
// {"time", "stars", "new"} (null while the level has never been finished).
Json ToJson(const RaceRewardsReport& rewards);
Json ToJson(const RaceReport& report);

// The races of this run, in the order they ended. Lives for the whole run, like the data assets.
class RaceReportLog {
 public:
  static void Record(const RaceReport& report);
  static const std::vector<RaceReport>& All();
  // The result screen pays after the race has been recorded: its rewards join the latest record of that
  // mode and level. False when there is none (a result screen opened without a race that ended).
  static bool RecordRewards(const std::string& mode, int level, const RaceRewardsReport& rewards);
  // A race scene that could not be set up: why, in the order it happened.
  static void RecordSetUpFailure(const std::string& why);
  static const std::vector<std::string>& SetUpFailures();
  static void Clear();
};

}  // namespace hl
