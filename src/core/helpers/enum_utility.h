#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace smithereens {

namespace detail {

inline constexpr int kEnumValueLimit = 32;

// The compiler spells a declared value "Enum::Name" and any other "(Enum)15".
template <auto Value>
constexpr auto EnumeratorName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  const std::size_t before = text.find_last_of(":)");
  return text[before] == ':' ? text.substr(before + 1) : std::string_view();
}

// By value; empty where none is declared.
template <class Enum>
inline constexpr auto kEnumNames = []<int... kValues>(std::integer_sequence<int, kValues...>) {
  return std::array{EnumeratorName<static_cast<Enum>(kValues)>()...};
}
(std::make_integer_sequence<int, kEnumValueLimit>());

template <class Enum>
inline constexpr auto kEnumValues = [] {
  std::pair<std::array<Enum, kEnumValueLimit>, std::size_t> found{};
  for (int value = 0; value < kEnumValueLimit; ++value) {
    if (!kEnumNames<Enum>[value].empty()) found.first[found.second++] = static_cast<Enum>(value);
  }
  return found;
}();

}  // namespace detail

// Works on any `enum class` whose values lie in 0..31; the enumeration declares nothing for it.
namespace EnumUtility {

// In rising order.
template <class Enum>
constexpr std::span<const Enum> GetValues() {
  return {detail::kEnumValues<Enum>.first.data(), detail::kEnumValues<Enum>.second};
}

// The identifier as written; empty for a value that is not declared.
template <class Enum>
constexpr std::string_view GetName(Enum value) {
  const auto index = static_cast<std::size_t>(value);
  return index < detail::kEnumValueLimit ? detail::kEnumNames<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr bool IsDeclared(Enum value) {
  return !GetName(value).empty();
}

template <class Enum>
constexpr std::optional<Enum> Parse(std::string_view name) {
  for (const Enum value : GetValues<Enum>()) {
    if (GetName(value) == name) return value;
  }
  return std::nullopt;
}

}  // namespace EnumUtility

}  // namespace smithereens
