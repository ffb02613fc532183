#pragma once

#include "core/saves/saveable.h"

namespace smithereens {

// The saved item counts, by category and item id.
class UserInventory final : public SaveableBase {
 public:
  using Items = OrderedMap<std::string, double>;

  std::string_view SavedType() const override {
    return "com.lumora.userprofile.UserInventory, com.lumora.userprofile";
  }

  void Describe(Archive& archive) override { archive.Member("inventoryItems", _items); }

  // Adds the category if it is missing.
  Items& Category(std::string_view category) { return _items[category]; }

 private:
  OrderedMap<std::string, Items> _items;
};

}  // namespace smithereens
