#pragma once
// The enumerations of the car catalogue, stored as their integer values, and their names as the authored
// data writes them ("A" .. "S", "Paint" .. "Suspension").
#include <optional>
#include <string_view>

namespace hl {

enum class CarModelClass { A = 0, B = 1, C = 2, D = 3, S = 4 };

// The outline a car's body is built to, so the garage's cars read apart at a glance ("wedge" .. "catamaran").
enum class CarSilhouette { Wedge = 0, Muscle = 1, Pod = 2, Needle = 3, Hauler = 4, Catamaran = 5 };
inline constexpr int kCarSilhouetteCount = 6;

// Also the index of the kind in every per-kind array (a car's `categories`, the catalogue's
// `Customizations`).
enum class ItemType { Paint = 0, Wheel = 1, Decal = 2, Wrap = 3, Suspension = 4 };

inline constexpr int kItemTypeCount = 5;

inline constexpr int IndexOf(ItemType type) { return static_cast<int>(type); }

std::string_view NameOf(CarModelClass value);
std::string_view NameOf(ItemType value);
std::string_view NameOf(CarSilhouette value);

// Exact, case-sensitive names; empty for anything else.
std::optional<CarModelClass> CarModelClassFromName(std::string_view name);
std::optional<ItemType> ItemTypeFromName(std::string_view name);
std::optional<CarSilhouette> CarSilhouetteFromName(std::string_view name);

}  // namespace hl
