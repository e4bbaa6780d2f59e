#pragma once
// White noise for the procedural sounds, from a small generator of its own: a sound built from the same
// seed is the same on every machine and every run, and building sounds never moves the game's random
// sequence (which the race replays from its seed).
#include <cstdint>

namespace hl {

class SynthNoise {
 public:
  explicit SynthNoise(std::uint32_t seed) : state(seed) {}
  float Next();  // -1 <= v < 1

 private:
  std::uint32_t state;
};

}  // namespace hl
