#include "progress/CarEnums.h"

#include <array>

namespace hl {
namespace {
constexpr std::array<std::string_view, 5> kClassNames = {"A", "B", "C", "D", "S"};
constexpr std::array<std::string_view, kItemTypeCount> kItemNames = {"Paint", "Wheel", "Decal", "Wrap",
                                                                     "Suspension"};

template <class E, std::size_t N>
std::string_view Name(const std::array<std::string_view, N>& names, E value) {
  const auto i = static_cast<std::size_t>(value);
  return i < N ? names[i] : std::string_view("?");
}

template <class E, std::size_t N>
std::optional<E> FromName(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}
}  // namespace

std::string_view NameOf(CarModelClass v) { return Name(kClassNames, v); }
std::string_view NameOf(ItemType v) { return Name(kItemNames, v); }

std::optional<CarModelClass> CarModelClassFromName(std::string_view n) {
  return FromName<CarModelClass>(kClassNames, n);
}
std::optional<ItemType> ItemTypeFromName(std::string_view n) { return FromName<ItemType>(kItemNames, n); }

}  // namespace hl
