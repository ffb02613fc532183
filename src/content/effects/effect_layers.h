#pragma once

#include <vector>

#include "content/effects/particle_meshes.h"
#include "engine/particles/particle_system.h"

// The layers that effects are stacked from. Each adds a child system to `root` and returns its
// settings, for the effect to adjust. Sizes and reaches are radii in world units.
namespace smithereens {

using Colors = std::vector<Color>;

ParticleSettings& AddLayer(SceneObject& root, ParticleMesh mesh, ParticleSettings settings);

// One figure that pops up and is gone, in front of everything.
ParticleSettings& AddFlash(SceneObject& root, ParticleMesh mesh, float size, Color color = kWhite);
ParticleSettings& AddGlow(SceneObject& root, float size, Color color);

// A ring that races outwards and fades.
ParticleSettings& AddRing(SceneObject& root, float reach, Color color,
                          Facing facing = Facing::Viewer);

// Slivers of light that shoot out and stop.
ParticleSettings& AddSparks(SceneObject& root, int count, float reach, Colors colors);

// Stars or twinkles that fly out and hang for a moment.
ParticleSettings& AddStars(SceneObject& root, ParticleMesh mesh, int count, float reach,
                           Colors colors);

// Solid balls of cloud that billow out, rise and shrink away.
ParticleSettings& AddCloud(SceneObject& root, int count, float reach, Colors colors);

// Drops that arc out and leave splats on the floor.
ParticleSettings& AddDrops(SceneObject& root, int count, float speed, Color color);

// Things that tumble out and bounce on the floor.
ParticleSettings& AddDebris(SceneObject& root, ParticleMesh mesh, int count, float speed,
                            float size);

// Paper that shoots up and flutters down.
ParticleSettings& AddConfetti(SceneObject& root, ParticleMesh mesh, int count, float size,
                              Colors colors);

}  // namespace smithereens
