/*
 * Answers every clock query from one shared state; during a fixed step both deltas become the
 * fixed step and time() becomes the fixed clock, while unscaledTime() is unaffected.
 */
#include "platform/core/Time.h"

namespace hl {

Time::State Time::state;

float Time::deltaTime() { return state.inFixedStep ? kFixedDeltaTime : state.deltaTime; }
float Time::unscaledDeltaTime() { return state.inFixedStep ? kFixedDeltaTime : state.unscaledDeltaTime; }
float Time::timeScale() { return state.timeScale; }
// NaN fails the comparison too, so it becomes 0.
void Time::SetTimeScale(float scale) { state.timeScale = scale > 0.0f ? scale : 0.0f; }
double Time::time() { return state.inFixedStep ? state.fixedTime : state.time; }
double Time::unscaledTime() { return state.unscaledTime; }
double Time::fixedTime() { return state.fixedTime; }
std::uint64_t Time::frameCount() { return state.frameCount; }
bool Time::inFixedTimeStep() { return state.inFixedStep; }

}  // namespace hl
