#pragma once
// The parts of one level button of the level row: button i of the row is level i + 1.
#include <array>

namespace hl {

class Button;
class Image;
class Text;

struct LevelSelection_PH {
  Button* Btn = nullptr;
  Image* Boundary = nullptr;  // the frame that blinks and pulses round the newest level
  Text* LevelNo = nullptr;
  Text* LevelStatus = nullptr;
  Image* Lock = nullptr;
  // The player's best on this level, shown once it has been finished: the time and the most stars.
  Text* BestTime = nullptr;
  std::array<Image*, 3> BestStars{};
};

}  // namespace hl
