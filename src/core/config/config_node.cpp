/*
 * Loads a JSON file and turns its values into C++ ones, checking each before it is stored. Every
 * node holds a shared Place with the value, its key path and the parsed tree, so a failure can
 * name where it happened. Indexing and listing make child Places, the Into overloads convert them,
 * and a value that fails a check ends in Refuse, which throws.
 */
#include "core/config/config_node.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/render/assets.h"
#include "engine/scene/template_library.h"

namespace smithereens {

using Json = nlohmann::ordered_json;

namespace {

constexpr int kTrialSide = 8;  // Pixels.

}  // namespace

// Each child copies the root pointer, which keeps the whole tree alive while value points into it;
// a node may therefore outlive its parent.
struct ConfigNode::Place {
  Place Child(const Json* child, std::string childKey) const {
    return {assets, templates, file, root, child, std::move(childKey)};
  }

  const Assets* assets;
  const TemplateLibrary* templates;
  std::string file;
  std::shared_ptr<const Json> root;
  const Json* value;
  std::string key;  // From the root: "AK.price", "order[2]".
};

ConfigNode::ConfigNode(Place place) : _place(std::make_shared<const Place>(std::move(place))) {}

ConfigNode ConfigNode::Load(const Assets& assets, const TemplateLibrary& templates,
                            std::string_view name) {
  const std::string file = fmt::format("config/{}.json", name);
  try {
    const auto root = std::make_shared<const Json>(Json::parse(assets.ReadText(file)));
    return ConfigNode({&assets, &templates, file, root, root.get()});
  } catch (const Json::exception& error) {
    // Without a space, find gives npos, and npos + 1 wraps to 0, so the whole message is kept.
    const std::string_view message = error.what();  // It begins "[json.exception...] ".
    throw Error("{}: {}", file, message.substr(message.find(' ') + 1));
  }
}

bool ConfigNode::Has(std::string_view key) const {
  if (!_place->value->is_object()) Refuse("must be an object");
  return _place->value->contains(std::string(key));
}

ConfigNode ConfigNode::operator[](std::string_view key) const {
  // Null for a missing key: the child is made all the same, since its Refuse then reports the full
  // path, such as "AK.price", and not just the parent's.
  const Json* value = Has(key) ? &_place->value->at(std::string(key)) : nullptr;
  const char* dot = _place->key.empty() ? "" : ".";
  ConfigNode child(_place->Child(value, fmt::format("{}{}{}", _place->key, dot, key)));
  if (!value) child.Refuse("is missing");
  return child;
}

void ConfigNode::Refuse(std::string_view reason) const {
  if (_place->key.empty()) throw Error("{}: {}", _place->file, reason);
  throw Error("{}: {}: {}", _place->file, _place->key, reason);
}

void ConfigNode::RequireTemplate(std::string_view path) const {
  if (!_place->templates->Find(path)) Refuse(fmt::format("there is no template \"{}\"", path));
}

void ConfigNode::Into(bool& value) const {
  if (!_place->value->is_boolean()) Refuse("must be true or false");
  value = _place->value->get<bool>();
}

void ConfigNode::Into(int& value) const {
  if (!_place->value->is_number_integer()) Refuse("must be a whole number");
  // Parsed again from text so that 3000000000, whole but beyond an int, is refused and not
  // wrapped.
  value = ParseInteger(_place->value->dump());
}

void ConfigNode::Into(float& value) const {
  if (!_place->value->is_number()) Refuse("must be a number");
  // Compared as a double, because 1e39 fits there but not in a float.
  if (std::abs(_place->value->get<double>()) > std::numeric_limits<float>::max())
    Refuse("is too large");
  value = _place->value->get<float>();
}

void ConfigNode::Into(std::string& value) const {
  if (!_place->value->is_string()) Refuse("must be a text");
  value = _place->value->get<std::string>();
}

void ConfigNode::Into(Sprite& value) const {
  std::string name;
  Into(name);
  // Drawn small, which is enough to show that it is there, is ours and is a picture.
  try {
    _place->assets->LoadImage(Sprite(name), IVec2(kTrialSide));
  } catch (const Error& error) {
    // Thrown anew to put the file and key in front of the loader's text.
    Refuse(error.what());
  }
  value = Sprite(name);
}

std::vector<ConfigNode> ConfigNode::Items() const {
  if (!_place->value->is_array()) Refuse("must be a list");
  std::vector<ConfigNode> items;
  for (const Json& item : *_place->value) {
    // The size before the push is the item's index, so the third entry of "order" becomes
    // "order[2]".
    const std::string key = fmt::format("{}[{}]", _place->key, items.size());
    items.push_back(ConfigNode(_place->Child(&item, key)));
  }
  return items;
}

std::vector<std::string> ConfigNode::Keys() const {
  if (!_place->value->is_object()) Refuse("must be an object");
  std::vector<std::string> keys;
  for (const auto& member : _place->value->items()) keys.push_back(member.key());
  return keys;
}

int ConfigNode::ParseInteger(const std::string& text) const {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // A std::string ends in a zero, so *end can be read even after the last digit; "12a" stops at
  // the a and is refused.
  if (error != std::errc() || *end != '\0') Refuse("must be a whole number of 32 bits");
  return number;
}

}  // namespace smithereens
