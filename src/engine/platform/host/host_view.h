#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/ui/ui_renderer.h"

namespace smithereens {

class Host;

// Draws a host: the game, its UI, and the overlay's UI on top. It needs a Display for all its life,
// and must go before the host does.
class HostView {
 public:
  explicit HostView(Host& host);

  // Returns the renderer, which now holds the frame.
  Renderer& Draw();

  // Pixels, either way, of the largest frame that the graphics driver draws.
  int LargestFrame() { return _renderer.GetGpu().Limits().targetSide; }

 private:
  Host& _host;
  Renderer _renderer;
  UiRenderer _gameUi;
  std::optional<UiRenderer> _overlayUi;
  Subscription _overlayClosing;
};

}  // namespace smithereens
