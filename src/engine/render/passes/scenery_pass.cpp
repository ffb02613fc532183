/*
 * Draws the baked scenery, or a kept picture of it while the view stands still. Draw finds or
 * makes the bake for the parts gathered since the last call, then sums up the frame as a Shot. If
 * that matches the kept picture, colour and depth are copied back from it; otherwise the scenery
 * is drawn live, and the result is kept once the view has come to rest.
 */
#include "engine/render/passes/scenery_pass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace smithereens {
namespace {

constexpr std::size_t kKeptBakes = 8;
constexpr float kUnseenMove = 2e-4f;  // In the camera's matrix: a small fraction of a pixel.

}  // namespace

SceneryPass::Bake::Bake(std::vector<SceneryPart> lit, const SceneryLight& under, int number)
    : parts(std::move(lit)),
      light(under),
      serial(number),
      geometry(sizeof(BakedVertex),
               {{3, VertexAttribute::Float, offsetof(BakedVertex, position)},
                {4, VertexAttribute::UnitByte, offsetof(BakedVertex, color)}}) {
  // Reads the members, since `lit` has been moved from. The vertices are uploaded once here, while
  // the indices follow with each live draw.
  const BakedScenery baked = BakeScenery(parts, light);
  geometry.Upload(std::as_bytes(std::span(baked.vertices)), {});
  opaque = {baked.vertices, std::span(baked.indices).first(baked.opaqueIndexCount)};
  blended = {baked.vertices, std::span(baked.indices).subspan(baked.opaqueIndexCount)};
}

bool SceneryPass::Shot::LooksLike(const Shot& other) const {
  for (int column = 0; column < 4; ++column) {
    if (glm::distance(toClip[column], other.toClip[column]) > kUnseenMove) return false;
  }
  return bakeSerial == other.bakeSerial && size == other.size && sky == other.sky;
}

SceneryPass::SceneryPass(Gpu& gpu)
    : _gpu(gpu),
      _skyProgram(gpu.LoadProgram("backdrop", "#define SKY")),
      _bakedProgram(gpu.LoadProgram("scenery")),
      _keptProgram(gpu.LoadProgram("backdrop")) {}

void SceneryPass::Draw(const View& view, const RenderTarget& target) {
  Bake& bake = FindOrBake(view.environment.scenery);
  // Emptied after the lookup, which compares these parts, and ready for the next frame's.
  _parts.clear();
  const Sky plain{view.background, view.background, view.background};
  const Shot shot{bake.serial, target.Size(), view.environment.sky.value_or(plain), view.toClip};
  const Shot last = std::exchange(_lastShot, shot);
  // A moving camera is drawn live without the cost of a copy. When it stops, the first frame that
  // repeats its predecessor is drawn live and kept, and the next one uses the picture. A change of
  // bake is kept at once.
  const bool isAtRest = shot.LooksLike(last) || shot.bakeSerial != last.bakeSerial;

  target.Bind();
  glDepthRangef(view.depthRange.x, view.depthRange.y);
  // Compared with the kept shot and not the last one, so a slow drift adds up until it forces a
  // new drawing.
  if (!shot.LooksLike(_keptShot)) {
    DrawLive(bake, shot);
    if (!isAtRest) return;
    if (!_kept || _kept->Size() != shot.size)
      _kept.emplace(shot.size, RenderTarget::Options{.depth = true});
    target.CopyTo(*_kept, true);
    _keptShot = shot;
    target.Bind();
    return;
  }
  DrawKept();
}

SceneryPass::Bake& SceneryPass::FindOrBake(const SceneryLight& light) {
  // Meshes compare by pointer and the rest by value, so a changed part or light leads to a new
  // bake.
  const auto found = std::ranges::find_if(
      _bakes, [&](const Bake& bake) { return bake.parts == _parts && bake.light == light; });
  if (found != _bakes.end()) {
    // Moves the entry to the front without copying it, which leaves the least recently used bake
    // at the back to be dropped.
    _bakes.splice(_bakes.begin(), _bakes, found);
  } else {
    if (_bakes.size() == kKeptBakes) _bakes.pop_back();
    _bakes.emplace_front(_parts, light, ++_bakeCount);
  }
  return _bakes.front();
}

void SceneryPass::DrawLive(Bake& bake, const Shot& shot) {
  _seenIndices.clear();
  bake.opaque.AppendSeen(shot.toClip, _seenIndices);
  const std::size_t opaqueCount = _seenIndices.size();
  bake.blended.AppendSeen(shot.toClip, _seenIndices);
  bake.geometry.UploadIndices(_seenIndices);

  // Comes before the clear, because GL clears depth only while depth writes are on.
  _gpu.SetState({.blend = false, .depth = DrawState::TestAndWrite, .cullBackFaces = true});
  const Color clear = shot.sky.middle;
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  _bakedProgram.Use();
  _bakedProgram.Set("uToClip", shot.toClip);
  _gpu.Draw(bake.geometry, 0, opaqueCount);

  if (shot.sky.top != clear || shot.sky.bottom != clear) {
    // Drawn after the opaque parts, so the depth test spares the pixels that they cover.
    _gpu.SetState({.blend = false, .depth = DrawState::Test});
    _skyProgram.Use();
    _skyProgram.Set("uTop", shot.sky.top);
    _skyProgram.Set("uMiddle", shot.sky.middle);
    _skyProgram.Set("uBottom", shot.sky.bottom);
    _skyProgram.Set("uMiddleHeight", std::clamp(shot.sky.middleHeight, 0.001f, 0.999f));
    _gpu.DrawQuad();
  }

  // Last, over both the opaque parts and the sky. Blended triangles test depth without writing it,
  // so they don't hide one another. The matrix set earlier still holds, as uniforms stay with
  // their program.
  _gpu.SetState({.depth = DrawState::Test, .cullBackFaces = true});
  _bakedProgram.Use();
  _gpu.Draw(bake.geometry, opaqueCount, _seenIndices.size() - opaqueCount);
}

void SceneryPass::DrawKept() {
  // Replaces depth as well as colour, so no clear is needed and later drawing is hidden by the
  // scenery as if it were live.
  _gpu.SetState({.blend = false, .depth = DrawState::Overwrite});
  _keptProgram.Use();
  _keptProgram.Set("uDepth", 1);
  _kept->DepthTexture().Bind(1);
  _kept->ColorTexture().Bind(0);
  _gpu.DrawQuad();
}

}  // namespace smithereens
