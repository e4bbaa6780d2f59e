#pragma once
// Steps through a track's fog presets: each one tints the sun and the fog alike and sets the fog's falloff.
// The first preset is applied when the scene starts; ChangeFog() (bound to a control) moves to the next,
// wrapping round, and shows its number counted from 1.
#include <vector>

#include "environment/FogSetting.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Light.h"
#include "platform/ui/Text.h"

namespace hl {

class FogChanger : public Component {
 public:
  std::vector<FogSetting> Fogs;
  int index = 0;
  Ref<Light> DirectionalLight;  // the scene's sun
  Ref<Text> FogIndex_text;

  void Start() override;
  void ChangeFog();
  // Applies preset `at` to the sun, the scene's fog and the number shown; out of range is reported and
  // changes nothing.
  void Apply(int at);
};

}  // namespace hl
