#pragma once
// The look of the stunt modes' open sky: the sky box, the fog colour and the sun's colour that the race scene
// puts up when no arcade environment is loaded.
#include <memory>

#include "platform/core/MathUtil.h"

namespace hl {

class Material;

struct Sky {
  std::shared_ptr<Material> _skybox;
  Color _fogColor = Colors::White;
  Color _DLColor = Colors::White;  // directional light
};

}  // namespace hl
