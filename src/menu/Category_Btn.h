#pragma once
// One category button of the customization screen (paint, wheels, decal, wrap, suspension): its icon in
// the two states, its label, the camera angle the category is best seen from and the item pictures.
#include <string>
#include <vector>

#include "cameras/MainMenuCameraControl.h"
#include "platform/core/MathUtil.h"

namespace hl {

class Button;
class Image;
class Text;

struct Category_Btn {
  Button* Btn = nullptr;
  Image* Icon_Ph = nullptr;
  std::string Active_Icon;  // sprite names
  std::string InActive_Icon;
  Text* CategoryText = nullptr;
  MMCamAngles CameraAngles = MMCamAngles::Default;
  // The item pictures, one per item shown (sprite names), and the tint each is drawn with: paint swatches
  // are one white swatch tinted with the paint's colour.
  std::vector<std::string> ItemIcons;
  std::vector<Color> ItemTints;
};

}  // namespace hl
