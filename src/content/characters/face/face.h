#pragma once

#include <span>

#include "content/characters/character_geometry.h"
#include "engine/scene/scene_object.h"

namespace smithereens {

// Adds "Face" to a head, with its animated "Eyes" and "Mouth". `shards` are the head's objects for
// the geometry's shards; each carries its piece of the face away with it.
SceneObject& AddFace(SceneObject& head, std::span<const Ref<SceneObject>> shards,
                     const std::shared_ptr<const CharacterGeometry>& geometry);

}  // namespace smithereens
