/*
 * Walks a list of fog presets with one position: Start resets index to 0, ChangeFog advances it,
 * and both hand it to Apply, which writes the preset into the scene-wide render settings. Apply
 * works from its argument and leaves index alone, so after a direct call the next ChangeFog still
 * steps from the old place.
 */
#include "environment/FogChanger.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSettings.h"

namespace hl {
namespace {

FogMode ModeOf(FogType type) {
  switch (type) {
    case FogType::exponential:
      return FogMode::Exponential;
    case FogType::squaredExponential:
      return FogMode::ExponentialSquared;
    case FogType::linear:
      break;
  }
  return FogMode::Linear;
}

}  // namespace

void FogChanger::Start() {
  index = 0;
  Apply(index);
}

void FogChanger::ChangeFog() {
  if (Fogs.empty()) {
    Debug::LogWarning("FogChanger on '", gameObject()->name, "': no fog presets to change to");
    return;
  }
  const int count = static_cast<int>(Fogs.size());
  // With 3 presets index runs 0, 1, 2, 0; an index outside the list also restarts at 0.
  index = (index < 0 || index + 1 >= count) ? 0 : index + 1;
  Apply(index);
}

void FogChanger::Apply(int at) {
  if (at < 0 || at >= static_cast<int>(Fogs.size())) {
    Debug::LogWarning("FogChanger on '", gameObject()->name, "': preset ", at, " does not exist (",
                      Fogs.size(), " presets)");
    return;
  }
  const FogSetting& f = Fogs[static_cast<std::size_t>(at)];
  if (Light* sun = DirectionalLight.Get()) sun->color = f._color;
  // A preset is only seen with fog on; the scene may have started without any.
  RenderSettings::fog = true;
  RenderSettings::fogColor = f._color;
  if (Text* label = FogIndex_text.Get()) label->text = std::to_string(at + 1);
  RenderSettings::fogMode = ModeOf(f._fogType);
  // Only the values the chosen falloff uses are written; the others keep what was set before.
  if (f._fogType == FogType::linear) {
    RenderSettings::fogStartDistance = static_cast<float>(f.Start);
    RenderSettings::fogEndDistance = static_cast<float>(f.End);
  } else {
    RenderSettings::fogDensity = f.Density;
  }
}

}  // namespace hl
