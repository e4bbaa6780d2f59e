#pragma once
// One look of a level button, chosen by its LevelBtnStatus. LockFlag says whether levels in this state can be
// played: false only for Locked, so that exactly the open levels can be started.
#include <string>

#include "menu/LevelBtnStatus.h"
#include "platform/core/MathUtil.h"

namespace hl {

struct LevelActivity {
  LevelBtnStatus status = LevelBtnStatus::Locked;
  bool LockFlag = false;
  std::string LabelText;  // shown in the button's status text
  Color LabelColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color LvlNoColor{1.0f, 1.0f, 1.0f, 1.0f};
  std::string boundarySprite;
  std::string BtnSprite;
};

}  // namespace hl
