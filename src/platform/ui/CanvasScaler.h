#pragma once
// Scales a canvas with the screen so that layouts authored for the reference resolution fit any screen.
//
// ScaleWithScreenSize interpolates between fitting the width (match 0) and fitting the height (match 1) on a
// logarithmic scale, so a screen twice as wide and half as high as the reference keeps scale 1 at match 0.5.
#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"

namespace hl {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1280.0f, 720.0f};
  float matchWidthOrHeight = 0.0f;  // 0 = match width, 1 = match height
  float scaleFactor = 1.0f;         // used by ConstantPixelSize

  // Screen pixels per canvas unit for a screen of this size (always positive).
  float ComputeScaleFactor(Vector2 screenSize) const;
};

}  // namespace hl
