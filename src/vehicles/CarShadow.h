#pragma once
// A soft dark spot on the ground under a car. Each frame it is cast straight down from the car onto the
// ground layers and laid flat on what it hits, turned with the car; the higher the car flies the wider and
// fainter it gets, until it fades out at maxHeight, so a player reads how high a jump goes from it. With
// nothing below within maxHeight (or nobody watching the frame) it hides.
#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"

namespace hl {

class Material;
class MeshRenderer;

class CarShadow : public Component {
 public:
  Vector2 footprint{2.4f, 4.8f};  // width and length of the spot with the car on the ground
  float restHeight = 1.5f;        // the car's height over the road when it hovers: the spot is darkest there
  float maxHeight = 14.0f;        // no spot when the car is higher than this over the ground
  float darkness = 0.6f;          // the spot's opacity at rest
  int groundMask = 0;             // layers the spot lies on
  MeshRenderer* spot = nullptr;   // a flat unit quad, lit by nothing, with its own material

  void LateUpdate() override;

  // The spot's opacity and size factor for the car this high over the ground (from its rest height).
  static float Opacity(float height, float rest, float maxHeight, float darkness);
  static float Spread(float height, float rest, float maxHeight);

 private:
  void Hide();
};

}  // namespace hl
