#pragma once
// The result screens: the win screen with its reward table and the loss screen, and the buttons that leave
// the race. Only the members the race code uses are here; the rest of the class (reward computation, double
// reward, level skip, stars) joins it with the race-screens work.
#include "platform/core/Component.h"

namespace hl {

class Canvas;
class RaceManager_QV;

class CompleteUI : public Component {
 public:
  Canvas* Complete_Stats_Panel = nullptr;  // the arcade statistics panel

  void ShowCompleteUI(RaceManager_QV* RM);  // credits the rewards
  void ShowGameFailUI(RaceManager_QV* RM);
  // Next level, or the menu after a mode's last level.
  void Next_LC();
};

}  // namespace hl
