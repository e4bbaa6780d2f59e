#pragma once
// FNV-1a over bytes: a quick fingerprint of data (what a level's layout was built from), not a defence
// against anyone forging it.
#include <cstdint>
#include <string_view>

namespace hl {

inline constexpr std::uint64_t kFnvOffset64 = 1469598103934665603ULL;

// Chains: pass the previous result as `hash` to fingerprint several pieces as one.
inline std::uint64_t Fnv1a64(std::string_view bytes, std::uint64_t hash = kFnvOffset64) {
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ULL;
  return hash;
}

}  // namespace hl
