#pragma once

#include <string>
#include <string_view>

#include "core/saves/archive.h"

namespace smithereens {

// Base of the saved records. Each is kept in a file named after its class.
class SaveableBase {
 public:
  virtual ~SaveableBase() = default;

  // Sets the defaults that member initialisers do not. The file is read over them.
  virtual void InitDefaultData(const Clock& /*clock*/) {}

  // The record's "$type".
  virtual std::string_view SavedType() const = 0;

  // Lists the members, in the order they are written.
  virtual void Describe(Archive& archive) = 0;

  std::string SerializeData() { return Archive::Write(*this); }
};

}  // namespace smithereens
