#pragma once
// How a level button of the level row looks: a level not yet open, an older open level, or the newest one.
namespace hl {

enum class LevelBtnStatus { Locked = 0, Unlocked = 1, Recent = 2 };

}  // namespace hl
