#pragma once
// The parts of one mode card of the mode selection, in screen order.
namespace hl {

class Button;
class GameObject;
class Image;
class Mode_SO;
class Text;

struct Mode_PH {
  Mode_SO* Mode = nullptr;
  Button* Btn = nullptr;
  Image* Progress_bg = nullptr;
  Text* TitleTxt = nullptr;
  Text* ProgressVal = nullptr;
  Text* ModeStatusVal = nullptr;
  Text* SelectText = nullptr;
  GameObject* LockPanel = nullptr;
};

}  // namespace hl
