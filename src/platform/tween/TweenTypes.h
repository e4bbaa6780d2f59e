#pragma once
// Options of tweens shared by the handle, the system and the creation functions.
#include <cstdint>

namespace hl {

// Restart: every cycle runs from the start value again. Yoyo: every second cycle runs backwards.
// Incremental: every cycle continues from where the previous one ended.
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

// Fast: the shortest way to the target orientation. FastBeyond360: the Euler angles themselves are tweened,
// so a turn to -430 degrees spins past a full circle. WorldAxisAdd / LocalAxisAdd: the given Euler angles
// are added over the tween about the world or the object's own axes (whole turns included).
enum class RotateMode : std::uint8_t { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

enum class PathType : std::uint8_t { Linear, CatmullRom };
// The orientation mode authored with a path. Path tweens move the object only and never turn it (turning
// along the path needs a look-ahead the game does not use; it turns objects with tweens of its own).
enum class PathMode : std::uint8_t { Ignore, Full3D, TopDown2D, Sidescroller2D };

}  // namespace hl
