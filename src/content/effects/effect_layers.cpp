/*
 * Turns a few numbers, such as count, reach, speed and colours, into full particle settings for
 * one layer of an effect. Each recipe goes through AddLayer, which fetches the mesh, settles the
 * capacity and adds a child with its own ParticleSystem. What comes back is a reference to the
 * settings held by that component, so a caller's changes act on the layer itself. Recipes with a
 * reach derive speed, size or lifetime from it, so one number scales the whole look.
 */
#include "content/effects/effect_layers.h"

#include "engine/scene/scene_object.h"

namespace smithereens {
namespace {

constexpr float kGravity = 15;
// Cuts depth to 35 per cent, so that most of the motion runs across the view, where it can be
// seen.
constexpr Vec3 kPicturePlane{1, 1, 0.35f};

// Flat figures would otherwise sink into whatever was hit.
Material InFront(Material material) {
  material.seenThrough = true;
  return material;
}

}  // namespace

// A layer with no rate emits only its burst, so the capacity is set to exactly that, replacing
// whatever was passed in. A caller that later raises the burst or adds a rate must raise the
// capacity too. The mesh in the settings is likewise always replaced by the one named.
ParticleSettings& AddLayer(SceneObject& root, ParticleMesh mesh, ParticleSettings settings) {
  settings.mesh = MeshOf(root, mesh);
  if (settings.rate == 0) settings.capacity = settings.burst;
  return root.AddChild("Layer").Add<ParticleSystem>(std::move(settings)).settings;
}

// Bigger flashes last longer: size 1 lives 0.19 seconds, size 1.5 about 0.23. The figure starts at
// 0.6 to 0.7 of the size and heads for 1.6 times that, so it ends around the size asked for.
ParticleSettings& AddFlash(SceneObject& root, ParticleMesh mesh, float size, Color color) {
  return AddLayer(root, mesh,
                  {.material = InFront(Material::Unlit(color)),
                   .burst = 1,
                   .lifetime = Vec2(0.12f + 0.07f * size),
                   .size = Vec2(0.6f, 0.7f) * size,
                   .endSize = 1.6f,
                   .shrinkOut = 0.45f});
}

ParticleSettings& AddGlow(SceneObject& root, float size, Color color) {
  return AddLayer(root, ParticleMesh::Glow,
                  {.material = InFront(Material::Additive(color)),
                   .burst = 1,
                   .lifetime = Vec2(0.22f),
                   .size = Vec2(size),
                   .fadeOut = 1});
}

// The ring starts at a fifth of its reach and grows fivefold, so a reach of 2 goes from 0.4 to 2
// in 0.4 seconds. Only a ring that faces the viewer is drawn in front; one lying flat keeps its
// normal depth, so things standing on the floor can hide it.
ParticleSettings& AddRing(SceneObject& root, float reach, Color color, Facing facing) {
  constexpr float kGrowth = 5;
  const Material material = Material::Translucent(color);
  return AddLayer(root, ParticleMesh::Ring,
                  {.material = facing == Facing::Viewer ? InFront(material) : material,
                   .facing = facing,
                   .burst = 1,
                   .lifetime = Vec2(0.2f + 0.1f * reach),
                   .size = Vec2(reach / kGrowth),
                   .endSize = kGrowth,
                   .fadeOut = 0.75f});
}

// Under a drag proportional to speed, a particle covers at most its speed divided by the drag.
// Multiplying by kDrag therefore turns the speed into a distance: with a reach of 2, sparks leave
// at 8.4 to 16.8 and stop within 1.2 to 2.4 units. Change the drag only through kDrag, or the
// reach no longer holds.
ParticleSettings& AddSparks(SceneObject& root, int count, float reach, Colors colors) {
  constexpr float kDrag = 7;
  return AddLayer(root, ParticleMesh::Streak,
                  {.material = InFront(Material::Unlit()),
                   .facing = Facing::Velocity,
                   .burst = count,
                   .radius = Vec2(0.2f * reach),
                   .squash = kPicturePlane,
                   .speed = Vec2(0.6f, 1.2f) * reach * kDrag,
                   .lifetime = Vec2(0.18f, 0.3f) + 0.06f * reach,
                   .gravity = 4,
                   .drag = kDrag,
                   .size = Vec2(0.04f, 0.065f) + 0.015f * reach,
                   .shrinkOut = 0.6f,
                   .stretch = 0.4f,
                   .colors = std::move(colors)});
}

// Distance follows from reach and drag as in AddSparks, but the weaker drag and longer life make
// the stars slow down gently. A count of 0 is allowed if the caller then sets a rate and a
// capacity.
ParticleSettings& AddStars(SceneObject& root, ParticleMesh mesh, int count, float reach,
                           Colors colors) {
  constexpr float kDrag = 5;
  return AddLayer(root, mesh,
                  {.material = InFront(Material::Unlit()),
                   .burst = count,
                   .squash = kPicturePlane,
                   .speed = Vec2(0.6f, 1.2f) * reach * kDrag,
                   .drift = kUp * reach,
                   .lifetime = Vec2(0.35f, 0.55f) + 0.15f * reach,
                   .gravity = 3,
                   .drag = kDrag,
                   .spin = {120, 360},
                   .size = Vec2(0.06f, 0.11f) + 0.04f * reach,
                   .growIn = 0.15f,
                   .shrinkOut = 0.4f,
                   .colors = std::move(colors)});
}

// Puffs stop at 0.5 to 0.85 of the reach, and their own radius of 0.24 to 0.4 of it carries the
// cloud's edge to about the full reach. The negative gravity makes them rise, faster for bigger
// clouds.
ParticleSettings& AddCloud(SceneObject& root, int count, float reach, Colors colors) {
  constexpr float kDrag = 7;
  return AddLayer(root, ParticleMesh::Puff,
                  {.material = {.glow = 0.35f},
                   .burst = count,
                   .speed = Vec2(0.5f, 0.85f) * reach * kDrag,
                   .lifetime = Vec2(0.35f, 0.55f) + 0.2f * reach,
                   .gravity = -5 * reach,
                   .drag = kDrag,
                   .spin = {20, 90},
                   .size = Vec2(0.24f, 0.4f) * reach,
                   .growIn = 0.2f,
                   .shrinkOut = 0.75f,
                   .colors = std::move(colors)});
}

// Drops leave 35 to 100 degrees away from the line towards the viewer, so they fan out around it.
// Size grows with speed: the factor is about 1.17 at a speed of 3.4 and 1.52 at 5.5.
ParticleSettings& AddDrops(SceneObject& root, int count, float speed, Color color) {
  return AddLayer(root, ParticleMesh::Drop,
                  {.material = {.color = color, .glow = 0.2f},
                   .facing = Facing::Velocity,
                   .burst = count,
                   .radius = {0.05f, 0.2f},
                   .direction = -kForward,
                   .spread = {35, 100},
                   .speed = Vec2(0.35f, 1) * speed,
                   .drift = kUp * speed * 0.6f,
                   .lifetime = {1.1f, 1.6f},
                   .gravity = kGravity,
                   .size = Vec2(0.022f, 0.05f) * (0.6f + speed / 6),
                   .shrinkOut = 0.25f,
                   .stretch = 0.1f,
                   .landing = Landing::Splat,
                   .splatMesh = MeshOf(root, ParticleMesh::Splat),
                   .splatSize = 2.6f});
}

// No colours are set here, so pieces show their mesh's own paint unless the caller adds some.
ParticleSettings& AddDebris(SceneObject& root, ParticleMesh mesh, int count, float speed,
                            float size) {
  return AddLayer(root, mesh,
                  {.facing = Facing::Tumbling,
                   .burst = count,
                   .direction = -kForward,
                   .spread = {45, 115},
                   .speed = Vec2(0.35f, 0.8f) * speed,
                   .drift = kUp * speed,
                   .lifetime = {1.2f, 1.6f},
                   .gravity = kGravity,
                   .spin = {300, 720},
                   .size = Vec2(0.75f, 1.15f) * size,
                   .shrinkOut = 0.15f,
                   .landing = Landing::Bounce,
                   .castsShadows = true});
}

// The material is double-sided because paper and streamers are open ribbons with no back. Gravity
// of 6 against a drag of 3.4 settles into a fall of about 1.8 units a second, and zero bounciness
// leaves the pieces lying where they land.
ParticleSettings& AddConfetti(SceneObject& root, ParticleMesh mesh, int count, float size,
                              Colors colors) {
  return AddLayer(root, mesh,
                  {.material = {.glow = 0.45f, .doubleSided = true},
                   .facing = Facing::Tumbling,
                   .burst = count,
                   .spread = {0, 50},
                   .squash = {0.75f, 1, 0.6f},
                   .speed = {6, 20},
                   .lifetime = {2.1f, 3},
                   .gravity = 6,
                   .drag = 3.4f,
                   .swirl = 35,
                   .spin = {240, 640},
                   .size = Vec2(0.75f, 1.2f) * size,
                   .shrinkOut = 0.12f,
                   .colors = std::move(colors),
                   .landing = Landing::Bounce,
                   .bounciness = 0});
}

}  // namespace smithereens
