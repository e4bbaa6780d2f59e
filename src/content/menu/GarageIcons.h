#pragma once
// The customization screen's pictures, painted in code: the five category glyphs (white while the
// category can be chosen, gold while it is the one on screen), the paint swatch that each paint's colour
// tints, a picture for each wheel set and each suspension pose, and "none" for the stock decal and wrap.
// Decal and wrap items show their own textures.
#include <string>
#include <vector>

#include "platform/core/MathUtil.h"
#include "progress/CarEnums.h"

namespace hl {

class InventoryQV;

struct CategoryPictures {
  std::string activeIcon, chosenIcon;
  std::vector<std::string> items;  // one sprite per catalogue item
  std::vector<Color> tints;        // the tint each item picture is drawn with
};

// Registers every picture not registered yet (a picture is named after what it shows) and answers them per
// category, indexed by ItemType.
std::vector<CategoryPictures> RegisterGaragePictures(const InventoryQV& inventory);

}  // namespace hl
