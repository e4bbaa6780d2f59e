#pragma once
// The customization catalogue shared by every car: five categories, indexed by ItemType value, each an
// ordered list of items. Built once from data/inventory.json by the CarCatalog and kept for the run.
#include <memory>
#include <string>
#include <vector>

#include "progress/CarEnums.h"
#include "progress/DecalQV.h"
#include "progress/ItemQV.h"
#include "progress/PaintQV.h"
#include "progress/SuspensionQV.h"
#include "progress/WheelQV.h"
#include "progress/WrapQV.h"

namespace hl {

struct Category {
  ItemType itemType = ItemType::Paint;
  std::string icon;  // sprite name; the screens draw their own item pictures
  std::vector<std::unique_ptr<ItemQV>> items;
};

class InventoryQV {
 public:
  std::vector<Category> Customizations;

  // 0 for a kind the catalogue does not hold.
  int ItemCount(ItemType type) const;
  // Null (quietly) when there is no such item; the typed forms also when the item is of another kind.
  const ItemQV* Item(ItemType type, int index) const;
  const PaintQV* Paint(int index) const { return As<PaintQV>(ItemType::Paint, index); }
  const WheelQV* Wheel(int index) const { return As<WheelQV>(ItemType::Wheel, index); }
  const DecalQV* Decal(int index) const { return As<DecalQV>(ItemType::Decal, index); }
  const WrapQV* Wrap(int index) const { return As<WrapQV>(ItemType::Wrap, index); }
  const SuspensionQV* Suspension(int index) const { return As<SuspensionQV>(ItemType::Suspension, index); }

 private:
  template <class T>
  const T* As(ItemType type, int index) const {
    return dynamic_cast<const T*>(Item(type, index));
  }
};

}  // namespace hl
