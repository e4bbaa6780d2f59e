/*
 * Turns the standings into table rows whenever the panel is enabled. OnEnable calls Initialize,
 * which takes the car count and the player's row from the PositionManager, and SetScoreboard then
 * sorts the entries by place and writes one row for each. The player's row is written last, over
 * what the loop put there. Without a manager or standings the table is left as it was.
 */
#include "race_screens/Scoreboard_Campaign.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Text.h"
#include "race/GameManager.h"
#include "race/PositionManager.h"
#include "race/RaceManager_QV.h"
#include "race_screens/RaceRewards.h"

namespace hl {

namespace {
// Only the player's time comes from the race clock; the other rows' times are worked out from it
// in steps of this size.
constexpr float kSecondsBetweenPlaces = 5.0f;

// Text fields may be left unset in a row; those are skipped.
void SetText(Text* text, const std::string& value) {
  if (text) text->text = value;
}
}  // namespace

const int Scoreboard_Campaign::InAnim = AnimationHash(Scoreboard_Campaign::kInClip);
const int Scoreboard_Campaign::OutAnim = AnimationHash(Scoreboard_Campaign::kOutClip);

Scoreboard_Campaign::Scoreboard_Campaign()
    : Menu(MenuPanels::ScoreBoard, AnimationHash(kInClip), AnimationHash(kOutClip)) {}

GameManager* Scoreboard_Campaign::Manager() const { return GM ? GM : GameManager::Instance; }

// Closing switches the object off, so switching it on again comes through here and refills the
// table.
void Scoreboard_Campaign::OnEnable() { Initialize(); }

std::string Scoreboard_Campaign::TimeText(float seconds) {
  // A time below zero (a countdown that ran over) reads as 0:0 rather than as "-1:-2".
  const double x = std::max(0.0, static_cast<double>(seconds));
  char text[32];
  // The minutes are floored first because %.0f rounds: 100 seconds is 1.67 minutes and would
  // otherwise read as 2.
  std::snprintf(text, sizeof text, "%.0f:%.0f", std::floor(x / 60.0), std::fmod(x, 60.0));
  return text;
}

float Scoreboard_Campaign::RaceTime() const {
  GameManager* gm = Manager();
  if (!gm) return 0.0f;
  // Without a race object there is no limit to count from, so the raw timer is used.
  return gm->MyRace ? RaceTimeTaken(*gm->MyRace, gm->Timer) : gm->Timer;
}

void Scoreboard_Campaign::Initialize() {
  Menu::Initialize();
  GameManager* gm = Manager();
  PositionManager* standings = gm ? gm->positionmanager : nullptr;
  if (!standings) return;
  // Both fields must be set before SetScoreboard, which reads them. Places count from 1 and rows
  // from 0, so third place is row 2.
  totalPlayers = static_cast<int>(standings->cars.size());
  playerPos = standings->PlayerPosition - 1;
  SetScoreboard();
  for (int i = 0; i < totalPlayers && i < static_cast<int>(stats_UI.size()); ++i)
    if (stats_UI[static_cast<std::size_t>(i)].statsUI_obj)
      stats_UI[static_cast<std::size_t>(i)].statsUI_obj->SetActive(true);
  SetText(Player_Pos_txt, PositionManager::Ordinal(standings->PlayerPosition));
}

// Rows go in the order of the places. Cars that share a place (equal progress) take consecutive rows in
// standings order, the player first among them, so no name overwrites another and none goes missing.
void Scoreboard_Campaign::SetScoreboard() {
  GameManager* gm = Manager();
  PositionManager* standings = gm ? gm->positionmanager : nullptr;
  if (!standings) return;
  const int rows = static_cast<int>(stats_UI.size());
  // The smaller of the two counts is used, so no row looks past the end of positions.
  int count = std::min<int>(totalPlayers, static_cast<int>(standings->positions.size()));
  if (count > rows) {
    Debug::LogWarning("Scoreboard_Campaign: ", count, " cars but only ", rows, " rows in stats_UI; the last ",
                      count - rows, " are not shown");
    count = rows;
  }
  // Sorts indices rather than the standings themselves, which stay untouched and still match Names
  // by index. Positions {2, 1, 2} give the order {1, 0, 2}: the stable sort keeps entry 0 ahead of
  // entry 2, which shares its place.
  std::vector<int> order(standings->positions.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return standings->positions[a] < standings->positions[b]; });

  const float t = RaceTime();
  const bool playerFirst = standings->PlayerPosition == 1;
  for (int i = 0; i < count; ++i) {
    playerStats& row = stats_UI[static_cast<std::size_t>(i)];
    if (row.statsUI_obj) row.statsUI_obj->SetActive(true);
    const int entry = order[static_cast<std::size_t>(i)];
    // Names can be shorter than positions; an entry without a name reads "--".
    const bool named = entry < static_cast<int>(standings->Names.size());
    SetText(row.PlayerName_Txt, named ? standings->Names[static_cast<std::size_t>(entry)] : "--");
    const float step = kSecondsBetweenPlaces * static_cast<float>(i);
    SetText(row.Time_Txt, TimeText(playerFirst ? t + step : t - step));
    // Car names go by row, not by the entry shown in it, and a row past the end of the list keeps
    // its text.
    if (i < static_cast<int>(Car_Names.size()))
      SetText(row.Car_Name_Txt, Car_Names[static_cast<std::size_t>(i)]);
  }
  // Rows past the cars stay empty and hidden, also when an earlier showing had more cars.
  for (int i = count; i < rows; ++i) {
    playerStats& row = stats_UI[static_cast<std::size_t>(i)];
    SetText(row.PlayerName_Txt, "--");
    if (row.statsUI_obj) row.statsUI_obj->SetActive(false);
  }
  // This has to follow the loops, which would otherwise write over "You". A PlayerPosition of 0
  // gives -1 and is skipped, as is a place beyond the last row.
  if (playerPos >= 0 && playerPos < rows) {
    playerStats& mine = stats_UI[static_cast<std::size_t>(playerPos)];
    SetText(mine.PlayerName_Txt, "You");
    SetText(mine.Time_Txt, TimeText(t));
  }
}

void Scoreboard_Campaign::Close() {
  ExitTransition(&Scoreboard_Campaign::Close, [this] { gameObject()->SetActive(false); });
}

}  // namespace hl
