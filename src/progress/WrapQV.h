#pragma once
// A body texture shown in place of the paint, over opaque white. Wrap 0 of the catalogue means no wrap.
#include <memory>

#include "platform/render/Texture.h"
#include "progress/ItemQV.h"

namespace hl {

class WrapQV : public ItemQV {
 public:
  WrapQV() : ItemQV(ItemType::Wrap) {}

  std::shared_ptr<Texture> _object;
  bool IsInitialized = false;

  void ApplyOnModel() override {}
  AssetReference GetAssetReference() const override { return {}; }
};

}  // namespace hl
