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
};

// "won", "lost", "unfinished".
const char* NameOf(RaceOutcome outcome);
// The report's "race" object: "mode", "level", "outcome", "won", "place", "cars", "time", "clock", "frames",
// "stats" {"airTime", "drift", "stunts", "nitroCollected", "checkPoints"} and
// "mission" {"type", "target", "current", "complete"}.
Json ToJson(const RaceReport& report);

// The races of this run, in the order they ended. Lives for the whole run, like the data assets.
class RaceReportLog {
 public:
  static void Record(const RaceReport& report);
  static const std::vector<RaceReport>& All();
  static void Clear();
};

}  // namespace hl
