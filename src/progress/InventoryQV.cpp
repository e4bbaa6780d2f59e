/*
 * Looks items up by kind and index; an unknown kind counts as 0 items, so Item() finds no index in
 * range and answers null before it touches the list.
 */
#include "progress/InventoryQV.h"

namespace hl {

int InventoryQV::ItemCount(ItemType type) const {
  const auto kind = static_cast<std::size_t>(type);
  return kind < Customizations.size() ? static_cast<int>(Customizations[kind].items.size()) : 0;
}

const ItemQV* InventoryQV::Item(ItemType type, int index) const {
  if (index < 0 || index >= ItemCount(type)) return nullptr;
  return Customizations[static_cast<std::size_t>(type)].items[static_cast<std::size_t>(index)].get();
}

}  // namespace hl
