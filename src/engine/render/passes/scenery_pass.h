#pragma once

#include <list>

#include "engine/render/gl/gpu.h"
#include "engine/render/passes/patches.h"
#include "engine/render/passes/view.h"

namespace smithereens {

// Fills a target's colour and depth with the sky and the scenery: from a kept picture while the
// camera is at rest, and from the baked triangles while it moves.
class SceneryPass {
 public:
  explicit SceneryPass(Gpu& gpu);

  // For the next Draw only.
  void Add(SceneryPart part) { _parts.push_back(std::move(part)); }

  // Leaves `target` bound.
  void Draw(const View& view, const RenderTarget& target);

 private:
  // Scenery that has been lit. It holds its meshes, so equal pointers mean equal geometry.
  struct Bake {
    Bake(std::vector<SceneryPart> lit, const SceneryLight& under, int number);

    std::vector<SceneryPart> parts;
    SceneryLight light;
    int serial;
    GlGeometry geometry;
    Patches opaque;
    Patches blended;
  };

  // All that the picture depends on.
  struct Shot {
    int bakeSerial = 0;
    IVec2 size{0};
    Sky sky;
    Mat4 toClip;

    bool LooksLike(const Shot& other) const;
  };

  Bake& FindOrBake(const SceneryLight& light);
  void DrawLive(Bake& bake, const Shot& shot);
  void DrawKept();

  Gpu& _gpu;
  GlProgram _skyProgram;
  GlProgram _bakedProgram;
  GlProgram _keptProgram;

  std::vector<SceneryPart> _parts;
  std::list<Bake> _bakes;  // The last one used comes first.
  int _bakeCount = 0;
  std::vector<std::uint32_t> _seenIndices;

  std::optional<RenderTarget> _kept;
  Shot _keptShot;
  Shot _lastShot;
};

}  // namespace smithereens
