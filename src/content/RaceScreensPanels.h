#pragma once
// The pause screen and the scoreboard of the race scene, with their own buttons wired (used by
// RaceScreensBuilder).
namespace hl {

class PauseUI;
class Scoreboard_Campaign;

PauseUI* BuildPauseScreen();
// The board's object starts switched off: switching it on fills and shows it.
Scoreboard_Campaign* BuildScoreboard();

}  // namespace hl
