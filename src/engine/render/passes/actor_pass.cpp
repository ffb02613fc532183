/*
 * Draws a finished batch with one upload and one draw call per run. Each run's layer, texture and
 * lighting choose its blending, depth use and program. The batch must have been through Finish,
 * which builds the runs, and must stay unchanged meanwhile, since runs point to textures held in
 * it.
 */
#include "engine/render/passes/actor_pass.h"

#include <GLES3/gl3.h>

#include "engine/render/environment.h"

namespace smithereens {
namespace {

using BatchVertex = Batch::BatchVertex;

// The program must already be in use. One direction to the eye serves the whole view, and the
// highlight lies halfway between it and the key light.
void SetLight(const GlProgram& program, const View& view) {
  const LightRig& rig = view.environment.actors;
  const Vec3 toKey = Normalize(rig.direction);
  const Vec3 toEye = view.rotation * -kForward;
  program.Set("uToKey", toKey);
  program.Set("uToEye", toEye);
  program.Set("uToHighlight", Normalize(toKey + toEye));
  program.Set("uKey", rig.key);
  program.Set("uAmbientAbove", rig.ambientAbove);
  program.Set("uAmbientBelow", rig.ambientBelow);
  program.Set("uRim", view.environment.rim);
}

}  // namespace

// The attributes follow the shader's locations, so their order matters. The four programs are
// variants of one source, told apart by their defines.
ActorPass::ActorPass(Gpu& gpu)
    : _gpu(gpu),
      _geometry(sizeof(BatchVertex),
                {{3, VertexAttribute::Float, offsetof(BatchVertex, position)},
                 {3, VertexAttribute::Float, offsetof(BatchVertex, normal)},
                 {2, VertexAttribute::Float, offsetof(BatchVertex, uv)},
                 {4, VertexAttribute::UnitByte, offsetof(BatchVertex, color)},
                 {4, VertexAttribute::UnitByte, offsetof(BatchVertex, finish)}}),
      _shadow(gpu.LoadProgram("actor", "#define SHADOW")),
      _unlit(gpu.LoadProgram("actor")),
      _lit(gpu.LoadProgram("actor", "#define LIT")),
      _textured(gpu.LoadProgram("actor", "#define LIT\n#define TEXTURED")) {}

void ActorPass::Draw(const View& view, const Batch& batch) {
  using enum Batch::Layer;
  if (batch.Runs().empty()) return;
  _geometry.Upload(std::as_bytes(batch.Vertices()), batch.Indices());
  for (const Batch::Run& run : batch.Runs()) {
    // Blended runs test depth without writing it, so that they do not hide one another.
    const bool isSolid = run.layer == Opaque || run.layer == SeenThrough;
    _gpu.SetState(
        {.blend = !isSolid, .depth = isSolid ? DrawState::TestAndWrite : DrawState::Test});
    // Relies on the order of the layers: SeenThrough and whatever follows it use the separate
    // depth range.
    const Vec2 range = run.layer >= SeenThrough ? view.seenThroughRange : view.depthRange;
    glDepthRangef(range.x, range.y);

    const GlProgram& program = ProgramFor(run);
    program.Use();
    program.Set("uToClip", view.toClip);
    // The textured program is built with LIT, so it needs the light even for a run that glows
    // fully.
    if (run.isLit || run.texture) SetLight(program, view);
    if (run.texture) _gpu.Uploaded(*run.texture).Bind();
    _gpu.Draw(_geometry, run.first, run.count);
  }
}

const GlProgram& ActorPass::ProgramFor(const Batch::Run& run) const {
  // Shadows come first, and a texture outranks isLit, as there is no unlit textured variant.
  if (run.layer == Batch::Layer::Shadow) return _shadow;
  if (run.texture) return _textured;
  return run.isLit ? _lit : _unlit;
}

}  // namespace smithereens
