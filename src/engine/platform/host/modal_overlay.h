#pragma once

#include <filesystem>

#include "engine/base/event.h"

namespace smithereens {

class World;

// A screen of the system's over the game, such as an advertisement or the photo picker: a second
// world that takes the input and is drawn on top, while the game has lost focus and stands still.
// It stands still itself while the window has no focus. Bound in the application's container.
class ModalOverlay {
 public:
  virtual ~ModalOverlay() = default;

  // An empty world to build the screen in, of canvases and an EventSystem: only its UI is drawn.
  // The game finishes the frame it is in, then loses focus.
  // `onClosed` is called once the overlay has gone and the game has its focus back, and not at all
  // if the application shuts down first. Throws if the overlay is open already.
  virtual World& Open(Callback<> onClosed) = 0;

  // Takes effect between frames, so the overlay's own components may call it.
  virtual void Close() = 0;

  // From Open until just before its `onClosed`.
  virtual bool IsOpen() const = 0;

  // A file was dropped on the window while the overlay is open.
  Event<const std::filesystem::path&> OnFileDropped;
};

}  // namespace smithereens
