/*
 * Every draw goes through NextUInt, which advances the one shared state, so the order of calls
 * decides which numbers each caller gets.
 */
#include "platform/core/Random.h"

namespace hl {

std::uint64_t Random::state = 0x853c49e6748fea9bULL;
std::uint64_t Random::increment = 0xda3e39cb94b95bdbULL;

void Random::InitState(std::uint64_t seed) {
  state = 0;
  // The increment must be odd for the generator to reach its full period.
  increment = (seed << 1u) | 1u;
  NextUInt();
  state += 0x853c49e6748fea9bULL ^ seed;
  NextUInt();
}

std::uint32_t Random::NextUInt() {
  std::uint64_t old = state;
  state = old * 6364136223846793005ULL + increment;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

// Keeps 24 bits, which a float holds exactly, so the result cannot round up to 1.
float Random::value() { return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f); }

float Random::Range(float min, float max) {
  float t = static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f);
  return min + (max - min) * t;
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Rejection keeps every value equally likely.
  std::uint64_t limit = (0x100000000ULL / span) * span;
  std::uint64_t r;
  // For a span of 6 the limit is 4294967292, so the top four draws are repeated.
  do r = NextUInt();
  while (r >= limit);
  return min + static_cast<int>(r % span);
}

}  // namespace hl
