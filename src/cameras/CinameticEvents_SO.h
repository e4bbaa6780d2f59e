#pragma once
// The event channel shared by the player's car and the finish cinematic: the car raises it as it crosses the
// finish line and the cinematic camera, listening, starts its flight. A data asset that lives for the whole
// run; the rest of the cinematics joins with the cameras work.
#include "platform/core/Event.h"

namespace hl {

class CinameticEvents_SO {
 public:
  Event<> cinematicCameraEvent;

  // Invokes cinematicCameraEvent if anyone listens.
  void OnRaiseCinematicCamera_Event();
};

}  // namespace hl
