#pragma once
// Where the engine's last frame spent its time, for the performance report. Reading the steady clock a few
// times a frame costs well under a microsecond, so the engine always keeps these.
namespace hl {

struct FramePhaseTimes {
  // Seconds. `logic` is everything the components, step sequences, tweens, animators and scene flow did;
  // `physics` the systems' fixed steps (the physics step with its trigger and contact callbacks); `render`
  // the renderer's CPU side: culling, sorting, interface geometry and handing the commands to the driver.
  double logic = 0.0, physics = 0.0, render = 0.0;
  int fixedSteps = 0;
};

}  // namespace hl
