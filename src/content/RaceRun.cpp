/*
 * Turns a MODE:LEVEL text into a running race and later reads back how that race went.
 * ParseRaceChoice checks the text against the catalogue; StartRaceRun puts the choice into the
 * global manager, empties the race log, remembers the choice in the shared `run` and requests the
 * race scene. The result queries then compare the log with `run`, so they report nothing until a
 * run has been started. ListPlayableLevels does not use `run`; it applies the same level check to
 * the whole catalogue.
 */
#include "content/RaceRun.h"

#include <charconv>
#include <memory>

#include "content/GameContent.h"
#include "content/GameData.h"
#include "content/RaceRunStarter.h"
#include "content/TutorialAutopilot.h"
#include "content/tracks/TrackPrefabs.h"
#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scenes/SceneManager.h"
#include "progress/GameEnums.h"
#include "progress/ModeCatalog.h"
#include "race/RaceReport.h"
#include "vehicles/PathAutopilot.h"

namespace hl {

namespace {

// The choice is kept beside the flag because the log is searched by mode and level. There is one
// such state for the process, so starting another run replaces it.
struct RunState {
  bool started = false;
  RaceChoice choice;
};
RunState run;

// from_chars stops at the first character it cannot use, so comparing `last` with the end rejects
// "3x", and a number too large for int fails through `ec`. A leading space or plus sign is refused
// too, while "-1" parses and is left to the caller's range check.
bool ParseLevel(const std::string& text, int& level) {
  const char* end = text.data() + text.size();
  auto [last, ec] = std::from_chars(text.data(), end, level);
  return ec == std::errc() && last == end && !text.empty();
}

bool IsPlayable(const Mode_SO& mode, int level) { return RaceLevelProblem(mode, level).empty(); }

Json ModesJson(const ModeCatalog& modes) {
  Json out = Json::object();
  for (const auto& mode : modes.Modes())
    if (mode) out[std::string(mode->Name())] = ToJson(mode->_data);
  return out;
}

}  // namespace

std::string RaceLevelProblem(const Mode_SO& mode, int level) {
  // The level count and the array of records are separate lengths, so both limit the level before
  // it becomes an index. With a count of 10 but 8 records, level 9 stops here, while level 8 reads
  // Races[7].
  if (level < 1 || level > mode.TotalLevels || level > static_cast<int>(mode.Races.size()))
    return "has no such level";
  const AssetReference& layout = mode.Races[static_cast<std::size_t>(level - 1)].race;
  if (!layout.IsSet() || !Assets::IsRegistered(layout.key)) return "has no race layout built";
  if (TrackPrefabs::Refusal(layout.key)) return "cannot be raced: its race layout was refused";
  return {};
}

bool ParseRaceChoice(const ModeCatalog& modes, const std::string& text, RaceChoice& choice,
                     std::string& error) {
  std::size_t colon = text.find(':');
  if (colon == std::string::npos) {
    error = "--race: expected MODE:LEVEL, got '" + text + "'";
    return false;
  }
  std::string modeName = text.substr(0, colon);
  std::string levelText = text.substr(colon + 1);
  const Mode_SO* mode = modes.Find(modeName);
  if (!mode) {
    error = "--race: no mode called '" + modeName + "'";
    return false;
  }
  int level = 0;
  if (!ParseLevel(levelText, level) || level < 1 || level > mode->TotalLevels) {
    error = "--race: " + modeName + " has levels 1 to " + std::to_string(mode->TotalLevels) + ", not '" +
            levelText + "'";
    return false;
  }
  if (std::string problem = RaceLevelProblem(*mode, level); !problem.empty()) {
    error = "--race: " + modeName + ":" + levelText + " " + problem;
    return false;
  }
  // Written after the last check, so the caller's `choice` keeps its old value when parsing fails.
  choice.mode = modeName;
  choice.level = level;
  return true;
}

bool StartRaceRun(GameData& data, const std::string& text, bool autopilot, std::string& error,
                  bool waitForAnalytics) {
  RaceChoice choice;
  if (!ParseRaceChoice(data.modes, text, choice, error)) return false;
  data.globalManager.CurrentMode = data.modes.Find(choice.mode);
  data.globalManager.CurrentLevel = choice.level;
  PathAutopilot::Enabled = autopilot;
  TutorialAutopilot::Enabled = autopilot;
  // An older report for the same mode and level would otherwise match in RaceRunResult and make
  // the new run look finished at once.
  RaceReportLog::Clear();
  run.started = true;
  run.choice = choice;
  const int scene = static_cast<int>(GameScenes::GamePlay);
  if (waitForAnalytics) {
    GameObject* starter = GameObject::Create("RaceRunStarter");
    starter->AddComponentWith<RaceRunStarter>([&](RaceRunStarter& s) { s.scene = scene; });
  } else {
    SceneManager::LoadScene(scene);
  }
  return true;
}

bool RaceRunSetUpFailed(std::string* why) {
  const std::vector<std::string>& failures = RaceReportLog::SetUpFailures();
  if (!run.started || failures.empty()) return false;
  if (why) *why = failures.front();
  return true;
}

const RaceReport* RaceRunResult() {
  if (!run.started) return nullptr;
  // The first report with this mode and level wins; later ones for the same level are not looked
  // at.
  for (const RaceReport& report : RaceReportLog::All())
    if (report.mode == run.choice.mode && report.level == run.choice.level) return &report;
  return nullptr;
}

// A race that ended is done once its result screen has paid; one left through a screen mid-race is done at
// once.
bool RaceRunFinished() {
  const RaceReport* result = RaceRunResult();
  return result && (result->outcome == RaceOutcome::Unfinished || result->rewards.credited);
}

Json RaceReportJson(const RaceReport& report, const ModeCatalog& modes) {
  Json race = ToJson(report);
  // The level's own record names the mission, also for a race that ended before its controller copied it.
  const Mode_SO* mode = modes.Find(report.mode);
  // A mode missing from the catalogue, or a level beyond its records, leaves the mission as ToJson
  // wrote it.
  if (mode && report.level >= 1 && report.level <= static_cast<int>(mode->Races.size())) {
    const Race& record = mode->Races[static_cast<std::size_t>(report.level - 1)];
    race["mission"]["type"] = std::string(NameOf(record.secondaryMissionType));
    race["mission"]["target"] = record.secondaryMissionTargetValue1;
  }
  return race;
}

Json RaceRunReportJson(const GameData& data) {
  Json out = Json::object();
  const RaceReport* result = RaceRunResult();
  out["race"] = result ? RaceReportJson(*result, data.modes) : Json();
  out["modes"] = ModesJson(data.modes);
  return out;
}

std::vector<std::string> ListPlayableLevels(const ModeCatalog& modes) {
  // The scratch engine only answers which layouts exist; it builds nothing.
  std::unique_ptr<Engine> scratch;
  // Declared after `scratch`, so it is destroyed before the engine when the function returns.
  std::unique_ptr<GameData> scratchData;
  if (!Engine::Current()) {
    scratch = std::make_unique<Engine>();
    const GameData* data = GameData::Current();
    if (!data) {
      scratchData = std::make_unique<GameData>();
      data = scratchData.get();
    }
    RegisterGameContent(*data);
  }
  std::vector<std::string> out;
  for (const auto& mode : modes.Modes()) {
    if (!mode) continue;
    for (int level = 1; level <= mode->TotalLevels; ++level)
      if (IsPlayable(*mode, level)) out.push_back(std::string(mode->Name()) + ":" + std::to_string(level));
  }
  return out;
}

}  // namespace hl
