#pragma once
// The game's one source of randomness, seeded once per run (--seed) so that a headless run with the same
// seed and inputs plays the same race. A small PCG32 generator: the same numbers on every machine and
// compiler, unlike the standard library's distributions.
#include <cstdint>

namespace hl {

// Where the generator stands: taking it and putting it back replays the same draws from that point.
struct RandomState {
  std::uint64_t state = 0;
  std::uint64_t increment = 0;
};

class Random {
 public:
  static void InitState(std::uint64_t seed);
  static RandomState GetState() { return {state, increment}; }
  static void SetState(const RandomState& s) {
    state = s.state;
    increment = s.increment;
  }
  static std::uint32_t NextUInt();
  static float value();                          // 0 <= v < 1
  static float Range(float min, float max);      // min <= v <= max
  static int Range(int min, int maxExclusive);   // min <= v < maxExclusive; min when the range is empty

 private:
  static std::uint64_t state;
  static std::uint64_t increment;
};

}  // namespace hl
