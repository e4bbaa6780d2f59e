/*
 * Translates the catalogue's enumerations to their authored names and back. Both directions use
 * the same table for each enumeration, so they cannot disagree.
 */
#include "progress/CarEnums.h"

#include <array>

#include "platform/core/EnumNames.h"

namespace hl {
namespace {
// A name's position is its enumerator's value ("S" at 4 is CarModelClass::S), so names must stay
// in enumeration order.
constexpr std::array<std::string_view, 5> kClassNames = {"A", "B", "C", "D", "S"};
// The count fixes the size: one name too many does not compile, but one too few leaves an empty
// name at the end.
constexpr std::array<std::string_view, kItemTypeCount> kItemNames = {"Paint", "Wheel", "Decal", "Wrap",
                                                                     "Suspension"};
constexpr std::array<std::string_view, kCarSilhouetteCount> kSilhouetteNames = {
    "wedge", "muscle", "pod", "needle", "hauler", "catamaran"};

using EnumNames::FromName;
using EnumNames::Name;
}  // namespace

std::string_view NameOf(CarModelClass v) { return Name(kClassNames, v); }
std::string_view NameOf(ItemType v) { return Name(kItemNames, v); }
std::string_view NameOf(CarSilhouette v) { return Name(kSilhouetteNames, v); }

std::optional<CarModelClass> CarModelClassFromName(std::string_view n) {
  return FromName<CarModelClass>(kClassNames, n);
}
std::optional<ItemType> ItemTypeFromName(std::string_view n) { return FromName<ItemType>(kItemNames, n); }
std::optional<CarSilhouette> CarSilhouetteFromName(std::string_view n) {
  return FromName<CarSilhouette>(kSilhouetteNames, n);
}

}  // namespace hl
