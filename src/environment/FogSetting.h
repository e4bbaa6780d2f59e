#pragma once
// A fog and sun preset of a track, as authored per scene.
#include <cstdint>

#include "platform/core/MathUtil.h"

namespace hl {

enum class FogType { linear = 0, exponential = 1, squaredExponential = 2 };

struct FogSetting {
  Color _color = Colors::White;  // both the sun's colour and the fog's
  std::int32_t Start = 0;        // linear fog: where it begins and where it is complete
  std::int32_t End = 300;
  float Density = 0.01f;  // the exponential kinds
  FogType _fogType = FogType::linear;
};

}  // namespace hl
