#pragma once
// Two small records of the result screen: a look (one for a win, one for a loss) and one line of the reward
// table with its texts.
#include <string>

#include "platform/core/MathUtil.h"

namespace hl {

class Image;
class Text;

// Sprites and titles that dress the result screen for one outcome.
struct GameResult_UI {
  std::string Bg;
  std::string Ribbon1;
  std::string Ribbon2;
  std::string Panel_bg;
  std::string Row_bg;
  std::string TopBg;
  std::string Title;
  std::string smallTitle;
  Color accent{1.0f, 1.0f, 1.0f, 1.0f};  // tint of the ribbons and the title strip
};

struct RewardRow {
  std::string Name;
  Image* Panel = nullptr;
  Text* Name_val = nullptr;
  Text* Amount = nullptr;
  Text* TotalSilver = nullptr;
  Text* TotalGold = nullptr;
};

}  // namespace hl
