#pragma once
// The result screens: the win screen with its reward table and the loss screen, and the buttons that leave
// the race. Only the members the race code uses are here; the rest of the class (reward computation, double
// reward, level skip, stars) joins it with the race-screens work.
#include "platform/core/Component.h"

namespace hl {

class Canvas;
class GameManager;
class RaceManager_QV;

class CompleteUI : public Component {
 public:
  Canvas* Complete_Stats_Panel = nullptr;  // the arcade statistics panel
  GameManager* GM = nullptr;               // GameManager::Instance when not set

  // What the screen was last asked to show (the result screens come with the race-screens work).
  int completeShown = 0;
  int failShown = 0;
  RaceManager_QV* shownFor = nullptr;

  void ShowCompleteUI(RaceManager_QV* RM);  // credits the rewards
  void ShowGameFailUI(RaceManager_QV* RM);
  // Next level, or the menu after a mode's last level.
  void Next_LC();

 private:
  GameManager* Manager() const;
};

}  // namespace hl
