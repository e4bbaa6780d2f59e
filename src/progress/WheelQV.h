#pragma once
// A wheel set: the reference of its model ("wheels/<n>"), mounted on a car's four wheel anchors.
#include "progress/ItemQV.h"

namespace hl {

class WheelQV : public ItemQV {
 public:
  WheelQV() : ItemQV(ItemType::Wheel) {}

  AssetReference _object;
  bool IsInitialized = false;

  void ApplyOnModel() override {}
  AssetReference GetAssetReference() const override { return _object; }
};

}  // namespace hl
