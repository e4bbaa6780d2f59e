#pragma once
// A light. The renderers use the brightest enabled directional light as the sun: it shines along its
// object's forward (+Z) axis.
#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"

namespace hl {

enum class LightType { Directional = 0, Point = 1 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Colors::White;
  float intensity = 1.0f;
  LightShadows shadows = LightShadows::None;

  Vector3 direction() const;  // world direction the light travels in

  // The sun the renderers light with, or nullptr.
  static Light* Sun();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hl
