#pragma once
// A particle effect that drifts through random bright colours: every TimeToChangeColor seconds it picks a
// new target colour and eases its start colour towards it at LerpSpeed. Once it has been alive longer than
// TimeToDisable it switches its object off at the next change. Colours come from the seeded random source,
// so a seeded run cycles the same colours.
#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Object.h"
#include "platform/render/ParticleSystem.h"

namespace hl {

class PS_colorChanger : public Component {
 public:
  Ref<ParticleSystem> particles;  // none: the effect on this object
  Color colorM = Colors::White;   // the colour being eased towards
  float LerpSpeed = 1.0f;
  float TimeToChangeColor = 2.0f;  // seconds
  float TimeToDisable = 10.0f;     // seconds
  float timerDisable = 0.0f;
  float timerToChange = 0.0f;

  // Hue anywhere, saturation 0.8..1, value 0.7..1, opaque.
  static Color RandomColor();

  void Awake() override;
  void LateUpdate() override;
};

}  // namespace hl
