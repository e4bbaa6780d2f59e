#pragma once
// Scene-wide look: fog, ambient light and the sky. Fog blends a surface towards the fog colour by how far it
// is from the camera; FogFactor gives how much of the surface colour is kept (1 near, 0 fully fogged):
//   Linear              (end - d) / (end - start), clamped to 0..1
//   Exponential         exp(-density * d)
//   ExponentialSquared  exp(-(density * d)^2)
// The same formulas run in the shaders.
#include <memory>

#include "platform/core/MathUtil.h"

namespace hl {

class Material;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
 public:
  static bool fog;
  static FogMode fogMode;
  static Color fogColor;
  static float fogDensity;
  static float fogStartDistance;
  static float fogEndDistance;
  static Color ambientLight;
  // A Material::Shader::Skybox material, or none (cameras that clear to the sky then show the fog colour
  // when fog is on, else their background colour).
  static std::shared_ptr<Material> skybox;

  static float FogFactor(float distance);  // 1 when fog is off
  static float FogFactor(FogMode mode, float distance, float start, float end, float density);
  // Back to the defaults: no fog, grey ambient, no sky.
  static void Reset();
};

}  // namespace hl
