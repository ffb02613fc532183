#pragma once

#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/geometry/shape.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

// What every level is put together from.
namespace smithereens {

class MeshRenderer;

// The face of an indoor level's back wall. Taps and misses end here in every level.
inline constexpr float kBackWall = 3.3f;

// The puppet never leaves this box, so scenery that stands within it must be flat.
inline constexpr Bounds kArena{{-1.85f, 0, -1.35f}, {1.85f, 5.4f, 1.75f}};

// Where the main camera rests, and the narrowest screen it is made for: a narrower one shows more
// above and below, not less at the sides.
inline constexpr Vec3 kEye{0, 3.4f, -9.75f};
inline constexpr Vec3 kFocus{0, 1.8f, 0};
inline constexpr float kFieldOfView = 40;
inline constexpr float kNarrowestAspect = 9.f / 16;

enum class Setting { Indoors, Outdoors };

// Makes the root a level: floor, unseen walls, border, road, spawn point and camera.
void AddStage(SceneObject& root, Setting setting);

// A child that shows the model, which is made once a run and found again by its name.
MeshRenderer& AddProp(SceneObject& parent, const std::string& name, Shape (*model)(),
                      Vec3 position = {}, const Material& material = {});

// The same for what never moves: it is lit once, with soft shadows.
MeshRenderer& AddScenery(SceneObject& root, const std::string& name, Shape (*model)(),
                         const Material& material = {});

// Plays the tracks for ever. They start over every 2 pi seconds, so sines of whole multiples of the
// time run on without a seam.
void AddIdleMotion(SceneObject& object, std::vector<AnimationTrack> tracks);

}  // namespace smithereens
