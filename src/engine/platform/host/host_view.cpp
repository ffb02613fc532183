/*
 * Draws the game and its UI through one renderer, to which an overlay's UI is added while its
 * world exists.
 */
#include "engine/platform/host/host_view.h"

#include "engine/platform/host/host.h"

namespace smithereens {

HostView::HostView(Host& host)
    : _host(host),
      _renderer(host.GetWorld()),
      _gameUi(host.GetWorld(), _renderer),
      _overlayClosing(host.OnOverlayClosing.Subscribe([this] { _overlayUi.reset(); })) {
  _renderer.RehearseWhileLoading();
}

Renderer& HostView::Draw() {
  // An overlay's world comes and goes, so its UI is made at the first draw that finds one; the
  // closing event empties it for the next.
  if (_host.OverlayWorld() && !_overlayUi) _overlayUi.emplace(*_host.OverlayWorld(), _renderer);
  _renderer.Draw();
  return _renderer;
}

}  // namespace smithereens
