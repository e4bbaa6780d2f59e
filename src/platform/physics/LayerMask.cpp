/*
 * Keeps one table of 32 layer names, created on first use, and translates between names, indices
 * and bit masks. Lookups scan the table in index order, so if two layers share a name the lower
 * index wins.
 */
#include "platform/physics/LayerMask.h"

#include <array>

#include "platform/core/Debug.h"

namespace hl {
namespace {
std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them,
  // layer 3 at start.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  if (layer < 0 || layer >= kLayerCount) return none;
  return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view n : names) {
    int layer = NameToLayer(n);
    if (layer < 0) {
      Debug::LogWarning("LayerMask::GetMask: no layer is named '", n, "'");
      continue;
    }
    // For "Water" and "UI", layers 4 and 5, this gives 16 | 32 = 48.
    mask |= 1 << layer;
  }
  return mask;
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
  if (layer < 0 || layer >= kLayerCount) {
    Debug::LogError("LayerMask::SetLayerName: layer ", layer, " is outside 0..31; '", name, "' not set");
    return;
  }
  Names()[static_cast<std::size_t>(layer)] = std::string(name);
}

}  // namespace hl
