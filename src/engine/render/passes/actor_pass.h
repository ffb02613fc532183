#pragma once

#include "engine/render/gl/gpu.h"
#include "engine/render/passes/batch.h"

namespace smithereens {

// Draws a batch into the bound target, in toon light.
class ActorPass {
 public:
  explicit ActorPass(Gpu& gpu);

  void Draw(const View& view, const Batch& batch);

 private:
  const GlProgram& ProgramFor(const Batch::Run& run) const;

  Gpu& _gpu;
  GlGeometry _geometry;
  GlProgram _shadow;
  GlProgram _unlit;
  GlProgram _lit;
  GlProgram _textured;
};

}  // namespace smithereens
