/*
 * Plays each effect template frame by frame for its root's start lifetime, checking that each
 * layer with a mesh shows a particle at some point and that no layer still holds one at the end.
 */
#include "content/effects/effects.h"

#include "engine/particles/particle_system.h"
#include "support/world_test.h"

namespace smithereens {
namespace {

using EffectsTest = WorldTest;

// The factory takes an effect back after its root's start lifetime.
TEST_F(EffectsTest, EveryLayerShowsAndIsOverWhenItsEffectGoesBackToThePool) {
  const auto templates = EffectTemplates();
  EXPECT_EQ(templates.size(), 14u);
  for (const auto& [id, build] : templates) {
    SCOPED_TRACE(static_cast<int>(id));
    SceneObject& effect = world.Instantiate(build);
    const auto layers = effect.FindAllInChildren<ParticleSystem>();
    auto unseen = layers;
    auto& root = effect.Get<ParticleSystem>();
    root.Play();
    for (float time = 0; time < root.StartLifetime(); time += kFrameTime) {
      Frames(1);
      // A layer without a mesh leaves the list at the first frame, so only layers with one must be
      // seen.
      std::erase_if(
          unseen, [](auto layer) { return !layer->settings.mesh || !layer->Particles().empty(); });
    }
    EXPECT_TRUE(unseen.empty());
    for (const auto& layer : layers) EXPECT_TRUE(layer->Particles().empty());
  }
}

}  // namespace
}  // namespace smithereens
