#pragma once
// Named layers 0..31 and the bit masks built from them. Layer 0 is "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water", 5 "UI"; the game names the rest at start-up.
#include <initializer_list>
#include <string>
#include <string_view>

namespace hl {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kAllLayers = ~0;
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);  // everything but "Ignore Raycast"

  int value = 0;

  LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}
  operator int() const { return value; }
  bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && ((value >> layer) & 1) != 0; }

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed or out-of-range layer.
  static const std::string& LayerToName(int layer);
  // The mask of the named layers; a name that is not a layer is reported and left out.
  static int GetMask(std::initializer_list<std::string_view> names);
  // Names a layer; an index outside 0..31 is reported and ignored.
  static void SetLayerName(int layer, std::string_view name);
};

}  // namespace hl
