#pragma once

namespace smithereens {

// Also the index of that coordinate in a vector.
enum class Axis { X, Y, Z };

}  // namespace smithereens
