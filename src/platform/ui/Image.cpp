/*
 * Stores the fill amount, testing for NaN before the value is clamped.
 */
#include "platform/ui/Image.h"

#include <cmath>

namespace hl {

void Image::SetFillAmount(float value) { fill = std::isnan(value) ? 0.0f : Mathf::Clamp01(value); }

}  // namespace hl
