#pragma once

namespace smithereens {

// The gesture that a hint demonstrates.
enum class InputTutorialId { Tap, Hold, HoldAndSwipe, Draw };

}  // namespace smithereens
