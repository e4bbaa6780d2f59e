#pragma once
// A decal texture shown on a car's three decal objects. Decal 0 of the catalogue means no decal.
#include <memory>

#include "platform/render/Texture.h"
#include "progress/ItemQV.h"

namespace hl {

class DecalQV : public ItemQV {
 public:
  DecalQV() : ItemQV(ItemType::Decal) {}

  std::shared_ptr<Texture> _object;
  bool IsInitialized = false;

  void ApplyOnModel() override {}
  AssetReference GetAssetReference() const override { return {}; }
};

}  // namespace hl
