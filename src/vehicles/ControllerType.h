#pragma once
// The throttle scheme of a race: Manual (accelerator and brake, the stunt modes) or Auto (the car drives
// itself forward and the player only brakes, the arcade mode).
namespace hl {

enum class ControllerType { Manual = 0, Auto = 1 };

}  // namespace hl
