#pragma once

#include <list>
#include <memory>
#include <string_view>

#include "engine/render/gl/objects.h"
#include "engine/render/texture.h"

namespace smithereens {

class Assets;

struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

// The fixed-function state of a draw call. The default suits a flat overlay.
struct DrawState {
  enum Depth { Ignore, Test, TestAndWrite, Overwrite };

  bool blend = true;  // Of premultiplied colours.
  Depth depth = Ignore;
  bool cullBackFaces = false;
};

// What all passes share: shaders from the assets, uploaded textures, and counted draw calls.
class Gpu {
 public:
  explicit Gpu(const Assets& assets);

  // From "shaders/<name>.vert" and "shaders/<name>.frag", each with `defines` put before it.
  GlProgram LoadProgram(std::string_view name, std::string_view defines = "") const;

  // Of the driver, read with the context.
  const GlLimits& Limits() const { return _limits; }

  // Uploads it the first time, no larger than the driver takes; see GlTexture's constructor from
  // an image.
  const GlTexture& Uploaded(const Texture& texture);

  void SetState(DrawState state);

  // Triangles, with the program in use.
  void Draw(const GlGeometry& geometry, std::size_t firstIndex, std::size_t indexCount);

  // A strip of four vertices that the program places by gl_VertexID.
  void DrawQuad();

  // A software rasteriser leaves its threads idle until it is told to start; this tells it to, so
  // that they fill pixels while we prepare more. It does nothing on a real GPU, where it would
  // hurt.
  void StartRasterising() const;

  // Zeroes the statistics and frees the textures that nobody holds any more.
  void BeginFrame();
  const DrawStats& Stats() const { return _stats; }

 private:
  struct Upload {
    Upload(const std::shared_ptr<const Image>& image, int largestSide)
        : source(image), texture(*image, largestSide) {}

    std::weak_ptr<const Image> source;
    GlTexture texture;
  };

  const Assets& _assets;
  GlLimits _limits;
  bool _isSoftware;
  std::list<Upload> _uploads;
  DrawStats _stats;
};

}  // namespace smithereens
