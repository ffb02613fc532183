#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/helpers/ordered_map.h"
#include "engine/base/type_id.h"

namespace smithereens {

class Assets;
class Sprite;
class TemplateLibrary;

// One value of a JSON file in assets/config. Whatever is wrong with it throws one line that names
// the file and the key.
//
// It reads booleans, numbers, texts, sprites, enumerations (by name), vectors, ordered maps, and
// any struct with a `void Read(const ConfigNode&)`.
class ConfigNode {
 public:
  // The whole of "config/<name>.json", whose names of pictures and templates are those of `assets`
  // and `templates`.
  static ConfigNode Load(const Assets& assets, const TemplateLibrary& templates,
                         std::string_view name);

  bool Has(std::string_view key) const;
  ConfigNode operator[](std::string_view key) const;

  template <class T>
  void Read(std::string_view key, T& value) const {
    (*this)[key].Into(value);
  }

  // For a number that must not be below `least`.
  template <class T>
  void ReadAtLeast(std::string_view key, T& value, std::type_identity_t<T> least) const {
    Read(key, value);
    if (value < least) (*this)[key].Refuse(fmt::format("must be at least {}", least));
  }

  [[noreturn]] void Refuse(std::string_view reason) const;

  // Refuses this value unless a template is registered at `path`.
  void RequireTemplate(std::string_view path) const;

  void Into(bool& value) const;
  void Into(int& value) const;
  void Into(float& value) const;
  void Into(std::string& value) const;
  void Into(Sprite& value) const;  // The picture must be one that the game can load.

  template <class T>
  void Into(T& value) const {
    if constexpr (std::is_enum_v<T>) {
      std::string name;
      Into(name);
      value = Parse<T>(name);
    } else {
      value.Read(*this);
    }
  }

  template <class T>
  void Into(std::vector<T>& list) const {
    list.clear();
    for (const ConfigNode& item : Items()) item.Into(list.emplace_back());
  }

  // In the file's order.
  template <class Key, class Value>
  void Into(OrderedMap<Key, Value>& map) const {
    map.Clear();
    for (const std::string& key : Keys()) {
      const ConfigNode entry = (*this)[key];
      entry.Into(map[entry.Parse<Key>(key)]);
    }
  }

 private:
  struct Place;

  explicit ConfigNode(Place place);

  std::vector<ConfigNode> Items() const;
  std::vector<std::string> Keys() const;
  int ParseInteger(const std::string& text) const;

  template <class T>
  T Parse(const std::string& text) const {
    if constexpr (std::is_enum_v<T>) {
      if (const std::optional<T> value = EnumUtility::Parse<T>(text)) return *value;
      Refuse(fmt::format("no {} is named \"{}\"", TypeOf<T>()->name, text));
    } else if constexpr (std::is_integral_v<T>) {
      return ParseInteger(text);
    } else {
      return text;
    }
  }

  std::shared_ptr<const Place> _place;
};

// "config/<name>.json" as a T.
template <class T>
T ReadConfig(const Assets& assets, const TemplateLibrary& templates, std::string_view name) {
  T config;
  ConfigNode::Load(assets, templates, name).Into(config);
  return config;
}

}  // namespace smithereens
