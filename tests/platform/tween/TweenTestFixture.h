#pragma once
#include "TestEngine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

namespace hl {

// Frames of a quarter second keep times exact in binary floating point.
class TweenTest : public EngineTest {
 protected:
  static constexpr float kStep = 0.25f;
  TweenSystem& tweens = engine.AddSystem<TweenSystem>();
  GameObject* go = GameObject::Create("target");
  Transform& t = go->transform();
  void Run(float seconds, float step = kStep) {
    const int n = static_cast<int>(seconds / step + 0.5f);
    Frames(n, step);
  }
};

}  // namespace hl
