#pragma once
// The scoreboard of a race: a row per car in the order of the places, with the driver's name, a time and a
// car name. It fills itself from the standings each time its panel object is enabled. The table has six
// rows and the car-name list six names, so it shows at most six cars.
#include <string>
#include <vector>

#include "menu/Menu.h"

namespace hl {

class GameManager;
class GameObject;
class Text;

struct playerStats {
  std::string name;
  GameObject* statsUI_obj = nullptr;
  Text* Position_Txt = nullptr;
  Text* PlayerName_Txt = nullptr;
  Text* Time_Txt = nullptr;
  Text* Car_Name_Txt = nullptr;
};

class Scoreboard_Campaign : public Menu {
 public:
  static const int InAnim;   // "ScoreIn"
  static const int OutAnim;  // "Quit_Out"
  static constexpr const char* kInClip = "ScoreIn";
  static constexpr const char* kOutClip = "Quit_Out";
  using OnAnimationComplete_Quit = OnAnimationComplete;

  Scoreboard_Campaign();

  Text* Player_Pos_txt = nullptr;
  GameManager* GM = nullptr;  // GameManager::Instance when not set
  std::vector<playerStats> stats_UI;
  int totalPlayers = 0;
  int playerPos = 0;
  std::vector<std::string> Car_Names{"SAVENI", "CREST", "CATYYN", "GLADIUS", "TULIX", "EDIO"};

  void Initialize() override;
  void SetScoreboard();
  // Closes the board through its out-clip; the object is switched off when the clip ends.
  void Close();

  // "1:6" for 65.7 s: whole minutes, a colon, the rest in whole seconds.
  static std::string TimeText(float seconds);

  void OnEnable() override;

 private:
  GameManager* Manager() const;
  float RaceTime() const;
};

}  // namespace hl
