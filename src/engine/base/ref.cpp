#include "engine/base/ref.h"

#include <vector>

#include "engine/base/error.h"

namespace smithereens {
namespace {

// One table serves every world, so that a Ref needs no pointer to its own.
struct Slots {
  std::vector<std::uint32_t> generations{1};  // Slot 0 is never given out: empty Refs point at it.
  std::vector<std::uint32_t> free;
};

Slots& TheSlots() {
  static Slots slots;
  return slots;
}

}  // namespace

Lifetime::operator bool() const { return TheSlots().generations[_index] == _generation; }

Tracked::Tracked() {
  Slots& slots = TheSlots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
  }
  _lifetime._index = slots.free.back();
  _lifetime._generation = slots.generations[_lifetime._index];
  slots.free.pop_back();
}

void Tracked::EndLifetime() {
  if (!_lifetime) return;
  Slots& slots = TheSlots();
  ++slots.generations[_lifetime._index];
  slots.free.push_back(_lifetime._index);
}

void detail::ThrowDeadRef(TypeId type) {
  throw MissingReference("Use of a missing {}", type->name);
}

}  // namespace smithereens
