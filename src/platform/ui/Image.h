#pragma once
// A sprite drawn in its rectangle, tinted by its colour. Filled images show only fillAmount of the sprite:
// horizontally or vertically from the fillOrigin edge, or as a pie from the fillOrigin side. A horizontal or
// vertical fill of a sprite with borders is its 9-slice cut at the fill, so a bar keeps its rounded ends.
#include <string>

#include "platform/ui/Graphic.h"

namespace hl {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // fillOrigin values: Horizontal 0 left / 1 right; Vertical 0 bottom / 1 top;
  // Radial360 0 bottom, 1 right, 2 top, 3 left.
  static constexpr int kOriginLeft = 0, kOriginRight = 1;
  static constexpr int kOriginBottom = 0, kOriginTop = 1;

  std::string sprite;  // name of a sprite made by the content builders; empty draws a plain rectangle
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fill; }
  // Clamped to 0..1; a value that is not a number empties the fill.
  void SetFillAmount(float value);

 private:
  float fill = 1.0f;
};

}  // namespace hl
