#pragma once
// Holds a straight-to-race run until the analytics service is ready, so the race's own events (the level
// start among them) are reported as they are after the splash screen in a player's game. The service's
// readiness check answers on the engine's clock, so a headless run waits the same number of frames every
// time; it gives up after a few seconds with a warning.
#include "platform/core/Component.h"

namespace hl {

class RaceRunStarter : public Component {
 public:
  static constexpr float kMaxWaitSeconds = 5.0f;  // real (unscaled) engine time
  int scene = 0;                                   // what to load once the service is ready

  void Start() override;
  void Update() override;

 private:
  double startedAt = 0.0;
};

}  // namespace hl
