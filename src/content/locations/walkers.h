#pragma once

#include "engine/base/math.h"

// The little animals that potter about behind the puppet.
namespace smithereens {

class NavMeshSurface;
class SceneObject;

enum class Walker { Hedgehog, Duckling, Ladybird };

// A walker roams among all the crowd points of its level.
void AddWalker(NavMeshSurface& surface, Walker kind, Vec3 position);
void AddCrowdPoint(SceneObject& parent, Vec3 position);

}  // namespace smithereens
