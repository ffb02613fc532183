#pragma once

namespace smithereens {

// How large a coin prize is.
enum class MoneySize { Small, Big, Huge };

}  // namespace smithereens
