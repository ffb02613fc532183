#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/helpers/enum_utility.h"
#include "engine/base/error.h"

namespace smithereens {

// A key as files and messages spell it.
template <class Key>
std::string KeyText(const Key& key) {
  if constexpr (std::is_enum_v<Key>) {
    return std::string(EnumUtility::GetName(key));
  } else {
    return fmt::format("{}", key);
  }
}

// A small map that keeps its entries in the order they were added. Adding moves the entries.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;
  using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

  // Every value of the enumeration Key, each with the same value.
  static OrderedMap Filled(const Value& value) {
    OrderedMap map;
    for (const Key key : EnumUtility::GetValues<Key>()) map[key] = value;
    return map;
  }

  // Adds the key if it is missing.
  Value& operator[](KeyView key) {
    if (const Value* found = Find(key)) return const_cast<Value&>(*found);
    return _entries.emplace_back(key, Value()).second;
  }

  // Null when the key is missing.
  const Value* Find(KeyView key) const {
    for (const Entry& entry : _entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }

  // Throws, naming the key, when it is missing.
  const Value& At(KeyView key) const {
    if (const Value* found = Find(key)) return *found;
    throw Error("No entry for {}", KeyText(key));
  }

  bool Contains(KeyView key) const { return Find(key) != nullptr; }

  int CountOf(const Value& value) const {
    int count = 0;
    for (const Entry& entry : _entries) count += entry.second == value;
    return count;
  }

  std::vector<Key> KeysOf(const Value& value) const {
    std::vector<Key> keys;
    for (const Entry& entry : _entries) {
      if (entry.second == value) keys.push_back(entry.first);
    }
    return keys;
  }

  void Erase(KeyView key) {
    std::erase_if(_entries, [key](const Entry& entry) { return entry.first == key; });
  }

  void Clear() { _entries.clear(); }

  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::vector<Entry> _entries;
};

}  // namespace smithereens
