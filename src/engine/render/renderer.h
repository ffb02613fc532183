#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/render/gl/gpu.h"

namespace smithereens {

class World;

// Draws a world as its cameras see it. It needs a current OpenGL ES 3 context for all its life, and
// may be made at any moment of the world's: it keeps nothing but caches.
class Renderer {
 public:
  explicit Renderer(World& world);
  ~Renderer();

  // Draws a frame of the world's screen size, off screen.
  void Draw();

  // Spends the frames that show no scene, such as a loading screen's, on getting every shader
  // ready. It spares the first frame, and ends once a scene is drawn.
  void RehearseWhileLoading();

  // Copies the last frame into the window, with its lower left corner at `origin` in pixels, and
  // fills the rest with `bars`.
  void Present(IVec2 windowSize, IVec2 origin, Color bars = kBlack);

  // The last frame.
  Image ReadBack() const;

  // Of the last frame, overlays included.
  const DrawStats& Stats() const { return _gpu.Stats(); }
  Gpu& GetGpu() { return _gpu; }

  // Raised before the cameras draw. A listener that will paint over every pixel sets the flag, and
  // they are spared.
  Event<bool&> OnPrepareOverlay;

  // Raised after the cameras have drawn, with the frame bound; it has no depth and no samples.
  // Listeners set the state they need and leave the scissor test off.
  Event<const RenderTarget&> OnOverlay;

 private:
  class Passes;

  World& _world;
  Gpu _gpu;
  std::unique_ptr<Passes> _passes;
};

}  // namespace smithereens
