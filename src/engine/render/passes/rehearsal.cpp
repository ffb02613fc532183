#include "engine/render/passes/rehearsal.h"

namespace smithereens {
namespace {

constexpr float kSize = 0.02f;  // Of the speck, in a view two units wide.

Mesh Speck() {
  return {
      .vertices = {{{0, 0, 0}, -kForward}, {kUp * kSize, -kForward}, {kRight * kSize, -kForward}},
      .indices = {0, 1, 2}};
}

}  // namespace

Rehearsal::Rehearsal() : _speck(std::make_shared<const Mesh>(Speck())) {
  _environment.sky = Sky{kWhite, kBlack, kBlack};
  _environment.scenery.stage = {Vec3(0), Vec3(kSize)};
}

void Rehearsal::Draw(SceneryPass& scenery, ActorPass& actors, const RenderTarget& target) const {
  const View view{.toClip = Mat4(1),
                  .eye = Vec4(-kForward, 0),
                  .hasFloor = true,
                  .environment = _environment,
                  .depthRange = {0.5f, 1},
                  .seenThroughRange = {0, 0.5f}};
  scenery.Add({_speck, Mat4(1), Material()});
  scenery.Add({_speck, Mat4(1), Material::Translucent()});
  scenery.Draw(view, target);

  const Material materials[] = {{},
                                Material::Unlit(),
                                Material::Translucent(),
                                {.blend = Blend::Translucent},
                                {.texture = Texture(Image({3, 3}))}};
  for (const Material& material : materials) DrawActor(actors, view, material);
}

// In a batch of its own, since a batch lights all of a run if any of it is lit.
void Rehearsal::DrawActor(ActorPass& actors, const View& view, const Material& material) const {
  Batch batch;
  batch.Begin(view);
  batch.AddMesh(*_speck, Mat4(1), material, kWhite);
  batch.AddShadow(Mat4(1), 1);
  batch.Finish();
  actors.Draw(view, batch);
}

}  // namespace smithereens
