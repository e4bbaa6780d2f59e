#pragma once
// A line or block of text drawn in its rectangle with the game's font.
#include <string>

#include "platform/ui/Graphic.h"

namespace hl {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 14;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  bool wrap = true;  // wrap at the rectangle's width; otherwise overflow it
};

}  // namespace hl
