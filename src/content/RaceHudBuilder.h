#pragma once
// The race HUD's layout on the 1280x720 reference canvas, as the scene's layout editor would make it: the
// information panels along the top edge, the speedometer at the bottom centre, the steering buttons under
// the left thumb, the pedals and the nitro button under the right one, and the quit confirmation. Every
// touch control is at least 96 reference units across.
#include "content/GamePlayHud.h"

namespace hl {

class PositionManager;

// Fills the HUD members of `out` (canvas, GameplayUI, speedometer, controls, skip button) and the
// standings' texts.
void BuildRaceHud(GamePlayHud& out, PositionManager& standings);

}  // namespace hl
