#pragma once
// A body colour. Paint 0 of the catalogue stands for each car's own colour (`Cars::DefaulColor`).
#include "platform/core/MathUtil.h"
#include "progress/ItemQV.h"

namespace hl {

class PaintQV : public ItemQV {
 public:
  PaintQV() : ItemQV(ItemType::Paint) {}

  Color color = Colors::White;

  void ApplyOnModel() override {}
  AssetReference GetAssetReference() const override { return NotImplemented(); }
};

}  // namespace hl
