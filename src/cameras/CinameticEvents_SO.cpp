/*
 * Raises the finish cinematic's event, doing nothing when no handler is registered.
 */
#include "cameras/CinameticEvents_SO.h"

namespace hl {

void CinameticEvents_SO::OnRaiseCinematicCamera_Event() {
  if (cinematicCameraEvent.HasHandlers()) cinematicCameraEvent.Invoke();
}

}  // namespace hl
