#pragma once
// A suspension setting: the local pose given to a car's body over its wheels (lowered, raised, tilted).
#include "platform/core/MathUtil.h"
#include "progress/ItemQV.h"

namespace hl {

struct SuspensionVal {
  Vector3 Pos{0.0f};
  Quaternion Rot{1, 0, 0, 0};
};

class SuspensionQV : public ItemQV {
 public:
  SuspensionQV() : ItemQV(ItemType::Suspension) {}

  SuspensionVal _object;

  void ApplyOnModel() override {}
  AssetReference GetAssetReference() const override { return NotImplemented(); }
  SuspensionVal GetItem() const { return _object; }
};

}  // namespace hl
