/*
 * Turns race reports into JSON and keeps two in-memory lists, one of recorded races and one of
 * set-up failures. The lists live in function-local statics, and the RaceReportLog functions are
 * the way in from outside. A race has to be recorded before its rewards, because RecordRewards
 * fills in an entry that is already in the list.
 */
#include "race/RaceReport.h"

namespace hl {

namespace {
// Created on first use, so a call made during static initialisation still finds a constructed
// list.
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
    // Leaves the switch for the shared return below, which also covers a value outside the enum.
    case RaceOutcome::Unfinished:
      break;
  }
  return "unfinished";
}

Json ToJson(const RaceRewardsReport& rewards) {
  // An empty Json value keeps rewards that were not credited apart from credited rewards of zero.
  if (!rewards.credited) return Json();
  Json rows = Json::array();
  for (const RewardReportRow& row : rewards.rows) {
    Json line = Json::object();
    line["label"] = row.label;
    line["amount"] = row.amount;
    line["silver"] = row.silver;
    line["gold"] = row.gold;
    rows.push_back(std::move(line));
  }
  Json out = Json::object();
  out["rows"] = std::move(rows);
  out["stars"] = rewards.stars;
  out["silver"] = rewards.silver;
  out["gold"] = rewards.gold;
  out["doubled"] = rewards.doubled;
  return out;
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
  race["rewards"] = ToJson(report.rewards);
  // An unknown best gets an empty value too, so its default time is not taken for a real one.
  race["best"] =
      report.best.known
          ? Json{{"time", report.best.time}, {"stars", report.best.stars}, {"new", report.best.isNew}}
          : Json();
  return race;
}

void RaceReportLog::Record(const RaceReport& report) { Log().push_back(report); }
// This is the live list, not a copy: a later Record may move its elements, and Clear empties it.
const std::vector<RaceReport>& RaceReportLog::All() { return Log(); }
namespace {
std::vector<std::string>& Failures() {
  static std::vector<std::string> failures;
  return failures;
}
}  // namespace

void RaceReportLog::RecordSetUpFailure(const std::string& why) { Failures().push_back(why); }
const std::vector<std::string>& RaceReportLog::SetUpFailures() { return Failures(); }

void RaceReportLog::Clear() {
  Log().clear();
  Failures().clear();
}

// Searches from the newest race back, so when the same level was driven twice the later run gets
// the rewards. Returns false and changes nothing if no entry matches both mode and level.
bool RaceReportLog::RecordRewards(const std::string& mode, int level, const RaceRewardsReport& rewards) {
  std::vector<RaceReport>& races = Log();
  for (auto it = races.rbegin(); it != races.rend(); ++it) {
    if (it->mode == mode && it->level == level) {
      it->rewards = rewards;
      return true;
    }
  }
  return false;
}

}  // namespace hl
