#pragma once
// What is really on the showroom car, kind by kind, while the customization screen previews other items:
// leaving a category or the screen without applying puts this look back.
#include <array>
#include <cstdint>

#include "progress/CarEnums.h"

namespace hl {

struct AppliedItem {
  ItemType type = ItemType::Paint;
  std::int32_t index = 0;
};

struct AppliedCust {
  // Indexed by ItemType value.
  std::array<AppliedItem, kItemTypeCount> Items{{{ItemType::Paint, 0},
                                                 {ItemType::Wheel, 0},
                                                 {ItemType::Decal, 0},
                                                 {ItemType::Wrap, 0},
                                                 {ItemType::Suspension, 0}}};
  bool IsWrapApplied = false;

  AppliedItem& operator[](ItemType type) { return Items[static_cast<std::size_t>(IndexOf(type))]; }
  const AppliedItem& operator[](ItemType type) const {
    return Items[static_cast<std::size_t>(IndexOf(type))];
  }
};

}  // namespace hl
