#pragma once
// Enumerations of consecutive values from 0 named by a table: the name of a value, and the value of a name,
// for data files that spell enumerations out.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace hl::EnumNames {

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

}  // namespace hl::EnumNames
