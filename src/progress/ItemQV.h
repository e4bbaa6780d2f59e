#pragma once
// A customization item of the shared catalogue: the base of the five kinds (paint, wheel set, decal, wrap,
// suspension). An item is known by its kind and its index in the kind's list; a car's state stores only
// the indices. The code that puts an item on a car reads the kind's own field; ApplyOnModel() is kept for
// the kinds' interface and does nothing.
#include <cstdint>
#include <string>

#include "platform/assets/AssetReference.h"
#include "progress/CarEnums.h"

namespace hl {

class ItemQV {
 public:
  virtual ~ItemQV() = default;

  std::string Name;
  std::int32_t goldPrice = 0;
  std::int32_t silverPrice = 0;
  std::int32_t videoRequired = 0;
  ItemType type;

  virtual void ApplyOnModel() = 0;
  // The model this item loads, for the kinds that have one; the others answer an unset reference.
  virtual AssetReference GetAssetReference() const = 0;

 protected:
  explicit ItemQV(ItemType kind) : type(kind) {}
  // For the kinds that have no model: reported, never thrown, so a stray call cannot end a race.
  AssetReference NotImplemented() const;
};

}  // namespace hl
