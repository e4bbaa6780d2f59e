#pragma once
// The game's one source of randomness, seeded once per run (--seed) so that a headless run with the same
// seed and inputs plays the same race. A small PCG32 generator: the same numbers on every machine and
// compiler, unlike the standard library's distributions.
#include <cstdint>

namespace hl {

class Random {
 public:
  static void InitState(std::uint64_t seed);
  static std::uint32_t NextUInt();
  static float value();                          // 0 <= v < 1
  static float Range(float min, float max);      // min <= v <= max
  static int Range(int min, int maxExclusive);   // min <= v < maxExclusive; min when the range is empty

 private:
  static std::uint64_t state;
  static std::uint64_t increment;
};

}  // namespace hl
