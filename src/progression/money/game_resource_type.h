#pragma once

namespace smithereens {

// The profile counts a resource under its value's name.
enum class GameResourceType { Coins };

}  // namespace smithereens
