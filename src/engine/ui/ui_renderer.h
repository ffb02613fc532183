#pragma once

#include <optional>

#include "engine/base/owner.h"
#include "engine/render/gl/gpu.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/drawing/draw_list.h"

namespace smithereens {

class Renderer;
class World;

// Draws a world's canvases over every frame of a renderer, which must outlive it. The world need
// not be the renderer's own; of several, the one made last is in front.
class UiRenderer : public Owner {
 public:
  UiRenderer(World& world, Renderer& renderer);

 private:
  void Prepare();
  void Paint();
  void Submit(IVec2 targetSize);

  World& _world;
  Gpu& _gpu;
  GlProgram _shapeProgram;
  GlProgram _plainProgram;
  GlGeometry _geometry;
  std::optional<UiAtlas> _atlas;  // Made for the first frame that has a canvas.
  UiDrawList _list;
};

}  // namespace smithereens
