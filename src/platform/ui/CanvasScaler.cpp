/*
 * Computes the scale from fixed settings or the screen size, with 1 as the fallback for unusable
 * input.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

namespace hl {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
  const float logW = std::log2(screenSize.x / referenceResolution.x);
  const float logH = std::log2(screenSize.y / referenceResolution.y);
  const float match = Mathf::Clamp01(matchWidthOrHeight);
  // A 2560 x 720 screen against 1280 x 720 has logs 1 and 0; match 0.5 gives 2^0.5, about 1.41.
  const float scale = std::exp2(logW + (logH - logW) * match);
  // A screen side of zero makes its log infinite and the result 0 or NaN.
  return (scale > 0.0f && std::isfinite(scale)) ? scale : 1.0f;
}

}  // namespace hl
