#pragma once
// A player's state for one car, saved as "<JsonName>.json": whether the car is owned and, per item kind,
// which customization items are unlocked and which one is on the car. Members in field order.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Json.h"
#include "progress/CarEnums.h"

namespace hl {

struct Categories {
  ItemType itemType = ItemType::Paint;  // equal to the entry's index in `categories`
  std::vector<bool> UnlockItems;
  std::int32_t DefaultIndex = 0;  // kept with the record; nothing reads it
  std::int32_t SelectedIndex = 0;

  bool operator==(const Categories&) const = default;
};

struct CarDataQV {
  bool isUnlocked = false;
  std::vector<Categories> categories;  // indexed by ItemType value
  bool isWrapApplied = false;

  bool operator==(const CarDataQV&) const = default;
};

Json ToJson(const Categories& data);
Json ToJson(const CarDataQV& data);
// Wrong-typed members (anywhere in the nested arrays) are problems. Values that only disagree with the
// catalogue (an index past its lists, a short array, a wrong kind number) are not: the car repairs those.
void FromJson(JsonFields& fields, Categories& data);
void FromJson(JsonFields& fields, CarDataQV& data);
// The whole-text parse the car's loader uses: `out` changes only on success.
bool ParseCarData(std::string_view text, CarDataQV& out, std::string& problem);

}  // namespace hl
