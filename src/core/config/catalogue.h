#pragma once

#include "core/config/config_node.h"

namespace smithereens {

// A configuration with an entry for every value of the enumeration Id, in the file's order.
template <class Id, class Item>
struct Catalogue {
  void Read(const ConfigNode& node) {
    node.Into(configs);
    for (const Id id : EnumUtility::GetValues<Id>()) {
      if (!configs.Contains(id)) node.Refuse(fmt::format("{}: is missing", KeyText(id)));
    }
  }

  const Item& operator[](Id id) const { return configs.At(id); }

  OrderedMap<Id, Item> configs;
};

}  // namespace smithereens
