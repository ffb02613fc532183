#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace smithereens {

namespace detail {

// The values seen, -32 to 31.
inline constexpr int kEnumValueFirst = -32;
inline constexpr int kEnumValueCount = 64;
// How far beyond them a declared value is looked for, so that one there fails to compile.
inline constexpr int kEnumValueGuard = 96;

// The compiler spells a declared value "Enum::Name" and any other "(Enum)15".
template <auto Value>
constexpr auto EnumeratorName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  const std::size_t before = text.find_last_of(":)");
  return text[before] == ':' ? text.substr(before + 1) : std::string_view();
}

// Whether nothing is declared in the bands just above and below the values that are seen.
template <class Enum>
constexpr bool DeclaresNoneOutsideTheRange() {
  return []<int... kOffsets>(std::integer_sequence<int, kOffsets...>) {
    constexpr int kEnd = kEnumValueFirst + kEnumValueCount;
    return (EnumeratorName<static_cast<Enum>(kEnd + kOffsets)>().empty() && ...) &&
           (EnumeratorName<static_cast<Enum>(kEnumValueFirst - 1 - kOffsets)>().empty() && ...);
  }
  (std::make_integer_sequence<int, kEnumValueGuard>());
}

// By value; empty where none is declared.
template <class Enum>
inline constexpr auto kEnumNames = []<int... kValues>(std::integer_sequence<int, kValues...>) {
  static_assert(
      DeclaresNoneOutsideTheRange<Enum>(),
      "EnumUtility sees only the values -32 to 31, and this enumeration declares another");
  return std::array{EnumeratorName<static_cast<Enum>(kEnumValueFirst + kValues)>()...};
}
(std::make_integer_sequence<int, kEnumValueCount>());

template <class Enum>
inline constexpr auto kEnumValues = [] {
  std::pair<std::array<Enum, kEnumValueCount>, std::size_t> found{};
  for (int index = 0; index < kEnumValueCount; ++index) {
    if (kEnumNames<Enum>[index].empty()) continue;
    found.first[found.second++] = static_cast<Enum>(kEnumValueFirst + index);
  }
  return found;
}();

}  // namespace detail

// Works on any `enum class` whose values lie in -32..31; the enumeration declares nothing for it.
// One that declares a value from -128 to -33 or from 32 to 127 fails to compile. A value further
// out is not caught: C++20 cannot list an enumeration's values, only test them one at a time, so
// such a value is silently left out of GetValues and has no name.
namespace EnumUtility {

// In rising order.
template <class Enum>
constexpr std::span<const Enum> GetValues() {
  return {detail::kEnumValues<Enum>.first.data(), detail::kEnumValues<Enum>.second};
}

// The identifier as written; empty for a value that is not declared.
template <class Enum>
constexpr std::string_view GetName(Enum value) {
  const auto index = static_cast<long long>(value) - detail::kEnumValueFirst;
  return index >= 0 && index < detail::kEnumValueCount ? detail::kEnumNames<Enum>[index]
                                                       : std::string_view();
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
