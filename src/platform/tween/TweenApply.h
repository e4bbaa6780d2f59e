#pragma once
// Reading a tween's start value from its target and writing a value back, for every kind of tween.
#include "platform/tween/TweenData.h"

namespace hl {

bool TweenTargetAlive(const TweenData& d);
// Takes the start value (unless one was given) and works out the change to the end value.
void TweenCaptureStart(TweenData& d);
// The eased share of the change for cycle `cycle` at progress t (Yoyo runs odd cycles backwards).
float TweenEased(const TweenData& d, int cycle, float t);
// Writes the value for eased share `e` in cycle `cycle` to the target (or hands it to the callback).
void TweenApply(TweenData& d, float e, int cycle);

}  // namespace hl
