#pragma once
// Straight into one race, for --race MODE:LEVEL [--autopilot]: the headless runner, bots and end-to-end
// tests use it to play any level of any mode. It chooses the level as the level-selection screen would
// (GlobalManager::CurrentMode and CurrentLevel) without unlocking anything, so a win moves the mode's
// progress only by the mode's own rules, then loads the race scene. Once the race has ended its result is
// in RaceReportLog, and RaceRunReportJson turns it into the report's "race" and "modes" members.
//
//   std::string error;
//   if (!StartRaceRun(data, "Arcade:3", /*autopilot=*/true, error)) { print error; exit 2; }
//   while (!RaceRunFinished()) engine.Frame(1.0f / 60.0f);
//   report["race"] = RaceRunReportJson(data)["race"];
#include <string>
#include <vector>

#include "platform/storage/Json.h"

namespace hl {

class GameData;
class ModeCatalog;
class Mode_SO;
struct RaceReport;

struct RaceChoice {
  std::string mode;  // the mode's name, as the catalogue spells it
  int level = 0;     // 1-based
};

// Reads "MODE:LEVEL" against the catalogue: a known mode name and a level of that mode whose race layout
// is registered and was not refused. False with a one-line `error` ("--race: ...") otherwise.
bool ParseRaceChoice(const ModeCatalog& modes, const std::string& text, RaceChoice& choice,
                     std::string& error);

// Why level `level` of `mode` cannot be raced ("has no race layout built", ...); empty when it can. Needs
// the game's content registered.
std::string RaceLevelProblem(const Mode_SO& mode, int level);

// True once the set-up of the race started by StartRaceRun has failed (see GameManager::RaceSetUpFailed);
// `why` is its reason.
bool RaceRunSetUpFailed(std::string* why = nullptr);

// Validates `text`, sets the current mode and level, switches the player's car to the autopilot when asked
// (the autopilot then also plays the controls tutorial, pressing the taught HUD buttons with a finger),
// clears the race log and asks for scene 2. Needs the running engine with the game's systems and content
// registered (RegisterGameContent). False with `error` and nothing changed on a bad choice.
// `waitForAnalytics` holds the load until the analytics service is ready (see RaceRunStarter): the
// headless run does, so its report carries every event the race logged.
bool StartRaceRun(GameData& data, const std::string& text, bool autopilot, std::string& error,
                  bool waitForAnalytics = false);

// True once the race started by StartRaceRun has ended and its result screen has credited the rewards, or
// it was left through a screen before it ended.
bool RaceRunFinished();
// The recorded result, or null while the race runs.
const RaceReport* RaceRunResult();

// {"race": {"mode", "level", "won", "outcome", "place", "cars", "time", "frames", "stats": {...},
// "mission": {"type", "target", "current", "complete"}, "rewards": {"rows": [{"label", "amount", "silver",
// "gold"}, ...], "stars", "silver", "gold", "doubled"}, "best": {"time", "stars", "new"}}, "modes": {name:
// progress, ...}}. "race" is null
// while no race has ended; "rewards" is null until the result screen has paid.
Json RaceRunReportJson(const GameData& data);
Json RaceReportJson(const RaceReport& report, const ModeCatalog& modes);

// Every MODE:LEVEL whose race layout is registered and was not refused, one per level in mode order.
// Registers the game's content in a scratch engine when no engine is running (the --list-levels path runs
// before the game).
std::vector<std::string> ListPlayableLevels(const ModeCatalog& modes);

}  // namespace hl
