/*
 * Steps a 32-bit linear congruential generator, relying on unsigned wrap-around.
 */
#include "content/audio/SynthNoise.h"

namespace hl {

float SynthNoise::Next() {
  state = state * 1664525u + 1013904223u;
  // The low bits of such a generator repeat soonest, so they are dropped; the 24 left fit a float
  // exactly.
  return static_cast<float>(state >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

}  // namespace hl
