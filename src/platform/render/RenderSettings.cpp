/*
 * Stores the scene's look in static fields and works out fog from them. The short FogFactor feeds
 * the current settings to the long one, which depends only on its arguments.
 */
#include "platform/render/RenderSettings.h"

#include <cmath>

#include "platform/render/Material.h"

namespace hl {

bool RenderSettings::fog = false;
FogMode RenderSettings::fogMode = FogMode::ExponentialSquared;
Color RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1.0f};
float RenderSettings::fogDensity = 0.01f;
float RenderSettings::fogStartDistance = 0.0f;
float RenderSettings::fogEndDistance = 300.0f;
Color RenderSettings::ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
std::shared_ptr<Material> RenderSettings::skybox;

float RenderSettings::FogFactor(FogMode mode, float distance, float start, float end, float density) {
  // A negative distance would push the exponential factor above 1 before clamping, so it counts as
  // 0.
  distance = std::max(distance, 0.0f);
  switch (mode) {
    case FogMode::Linear:
      if (end <= start) return distance >= end ? 0.0f : 1.0f;  // a hard wall where the range is empty
      // With start 0 and end 300, a distance of 75 keeps 225 / 300 = 0.75 of the surface colour.
      return Mathf::Clamp01((end - distance) / (end - start));
    case FogMode::Exponential:
      return Mathf::Clamp01(std::exp(-density * distance));
    case FogMode::ExponentialSquared: {
      float k = density * distance;
      return Mathf::Clamp01(std::exp(-k * k));
    }
  }
  return 1.0f;
}

float RenderSettings::FogFactor(float distance) {
  if (!fog) return 1.0f;
  return FogFactor(fogMode, distance, fogStartDistance, fogEndDistance, fogDensity);
}

// These values repeat the initialisers above, so change both together.
void RenderSettings::Reset() {
  fog = false;
  fogMode = FogMode::ExponentialSquared;
  fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
  fogDensity = 0.01f;
  fogStartDistance = 0.0f;
  fogEndDistance = 300.0f;
  ambientLight = {0.2f, 0.2f, 0.2f, 1.0f};
  skybox.reset();
}

}  // namespace hl
