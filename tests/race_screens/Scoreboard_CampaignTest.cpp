// The scoreboard: a row per car in the order of the places, with the player's row and time, shared places
// and cars that have been wrecked out of the race.
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "race_screens/Scoreboard_Campaign.h"
#include "support/RaceScreensFixture.h"

namespace hl {
namespace {

using testing::RaceScreensTest;

TEST(ScoreboardTime, WholeMinutesAndWholeSeconds) {
  struct Case {
    float seconds;
    const char* text;
  };
  for (const Case& c : {Case{65.7f, "1:6"}, Case{0.0f, "0:0"}, Case{59.4f, "0:59"}, Case{125.0f, "2:5"},
                        Case{-3.0f, "0:0"}}) {
    EXPECT_EQ(Scoreboard_Campaign::TimeText(c.seconds), c.text) << c.seconds;
  }
}

class Scoreboard : public RaceScreensTest {
 protected:
  // The standings as PositionManager keeps them: the player is entry 0.
  void Standings(std::vector<std::string> names, std::vector<int> places) {
    pm->cars.assign(names.size(), nullptr);
    pm->Names = std::move(names);
    pm->positions = std::move(places);
    pm->PlayerPosition = pm->positions[0];
  }
  std::vector<std::string> Column(Text* playerStats::*text, bool activeOnly = true) const {
    std::vector<std::string> out;
    for (const playerStats& row : board->stats_UI)
      if (!activeOnly || row.statsUI_obj->activeSelf()) out.push_back((row.*text)->text);
    return out;
  }
  void Open() {
    if (board->gameObject()->activeSelf()) board->Close();
    Frames(30, 1.0f / 60.0f);
    complete->OpenScoreboard();
  }
};

TEST_F(Scoreboard, RowsFollowThePlaces) {
  struct Case {
    const char* name;
    std::vector<std::string> names;
    std::vector<int> places;
    std::vector<std::string> rows;
    const char* playerPlace;
  };
  const Case cases[] = {
      {"third of four", {"You", "Ava", "Ben", "Cy"}, {3, 1, 4, 2}, {"Ava", "Cy", "You", "Ben"}, "3rd"},
      {"leading", {"You", "Ava", "Ben"}, {1, 3, 2}, {"You", "Ben", "Ava"}, "1st"},
      // Equal progress shares a place: both names stay on the board, the player first of the two.
      {"tied with the leader", {"You", "Ava", "Ben"}, {1, 1, 3}, {"You", "Ava", "Ben"}, "1st"},
      {"two opponents tied behind",
       {"You", "Ava", "Ben", "Cy"},
       {4, 2, 2, 1},
       {"Cy", "Ava", "Ben", "You"},
       "4th"},
      // A wrecked opponent has left the standings: the board shows the cars still in the race.
      {"one of four wrecked", {"You", "Ben", "Cy"}, {2, 1, 3}, {"Ben", "You", "Cy"}, "2nd"},
      {"alone", {"You"}, {1}, {"You"}, "1st"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Standings(c.names, c.places);
    Open();
    EXPECT_TRUE(Visible(board));
    EXPECT_EQ(Column(&playerStats::PlayerName_Txt), c.rows);
    EXPECT_EQ(board->Player_Pos_txt->text, c.playerPlace);
    // Rows past the cars read "--" and stay hidden.
    const std::vector<std::string> all = Column(&playerStats::PlayerName_Txt, false);
    for (std::size_t i = c.names.size(); i < all.size(); ++i) EXPECT_EQ(all[i], "--") << "row " << i;
  }
}

TEST_F(Scoreboard, TimesStepFiveSecondsFromThePlayersTime) {
  race->isReverseTimer = true;
  race->TimeRequired = 120;
  gm->Timer = 54.3f;  // 65.7 s taken
  Standings({"You", "Ava", "Ben"}, {2, 1, 3});
  Open();
  EXPECT_EQ(Column(&playerStats::Time_Txt), (std::vector<std::string>{"1:6", "1:6", "0:56"}));
  EXPECT_EQ(Column(&playerStats::Car_Name_Txt), (std::vector<std::string>{"SAVENI", "CREST", "CATYYN"}));

  Standings({"You", "Ava", "Ben"}, {1, 2, 3});
  Open();
  EXPECT_EQ(Column(&playerStats::Time_Txt), (std::vector<std::string>{"1:6", "1:11", "1:16"}));
}

TEST_F(Scoreboard, MoreCarsThanRowsAreCutWithAWarning) {
  Standings({"You", "A", "B", "C", "D", "E", "F"}, {7, 1, 2, 3, 4, 5, 6});
  Open();
  EXPECT_EQ(Column(&playerStats::PlayerName_Txt).size(), 6u);
  bool warned = false;
  for (const std::string& line : Debug::Diagnostics())
    warned = warned || line.find("stats_UI") != std::string::npos;
  EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace hl
