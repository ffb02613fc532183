#pragma once

#include <string_view>
#include <type_traits>

namespace smithereens {

struct TypeInfo {
  std::string_view name;  // Without our namespace.
};

// Identifies a type. Unlike `typeid` it works on one that is only declared.
using TypeId = const TypeInfo*;

namespace detail {

template <class T>
constexpr auto TypeName() {
  constexpr std::string_view kMarker = "T = ";
  constexpr std::string_view kNamespace = "smithereens::";
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find(kMarker) + kMarker.size());
  name.remove_suffix(1);
  if (name.starts_with(kNamespace)) name.remove_prefix(kNamespace.size());
  return name;
}

template <class T>
inline constexpr TypeInfo kTypeInfo{TypeName<T>()};

}  // namespace detail

template <class T>
constexpr TypeId TypeOf() {
  return &detail::kTypeInfo<std::remove_cvref_t<T>>;
}

}  // namespace smithereens
