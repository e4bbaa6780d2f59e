#include "race/RaceReport.h"

namespace hl {

namespace {
std::vector<RaceReport>& Log() {
  static std::vector<RaceReport> races;
  return races;
}
}  // namespace

const char* NameOf(RaceOutcome outcome) {
  switch (outcome) {
    case RaceOutcome::Won:
      return "won";
    case RaceOutcome::Lost:
      return "lost";
    case RaceOutcome::Unfinished:
      break;
  }
  return "unfinished";
}

Json ToJson(const RaceReport& report) {
  Json stats = Json::object();
  stats["airTime"] = report.totalAirTime;
  stats["drift"] = report.totalDrift;
  stats["stunts"] = report.totalStunts;
  stats["nitroCollected"] = report.nitrousCollected;
  stats["checkPoints"] = report.checkPointsAchieved;
  Json mission = Json::object();
  mission["type"] = report.missionType;
  mission["target"] = report.missionTarget;
  mission["current"] = report.secondaryMissionCurrent;
  mission["complete"] = report.secondaryMissionComplete;
  Json race = Json::object();
  race["mode"] = report.mode;
  race["level"] = report.level;
  race["outcome"] = NameOf(report.outcome);
  race["won"] = report.outcome == RaceOutcome::Won;
  race["place"] = report.place;
  race["cars"] = report.cars;
  race["time"] = report.raceTime;
  race["clock"] = report.clock;
  race["frames"] = report.frames;
  race["stats"] = std::move(stats);
  race["mission"] = std::move(mission);
  return race;
}

void RaceReportLog::Record(const RaceReport& report) { Log().push_back(report); }
const std::vector<RaceReport>& RaceReportLog::All() { return Log(); }
void RaceReportLog::Clear() { Log().clear(); }

}  // namespace hl
